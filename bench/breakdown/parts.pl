#!/usr/bin/perl
# Instructions by part, for bench/breakdown.sh, from the parts
# (bench/breakdown/parts.txt) and the output of
#   callgrind_annotate --inclusive=yes --tree=caller --threshold=100
# Prints "LEVEL<TAB>PART<TAB>INSTRUCTIONS" for each part, then
# "-<TAB>total<TAB>INSTRUCTIONS".
#
# A part's cost is what runs while one of its functions is on the stack: the
# calls into its functions from outside it. callgrind keeps callers and
# callees in pairs, not whole stacks, so a call from a function outside the
# part may itself run inside the part (fonts -> a helper -> fonts again).
# For each function this takes the share of its cost that runs inside the
# part from its callers, in proportion to what each caller's calls cost, and
# counts only the rest of its calls into the part as entries.
#   perl parts.pl parts.txt annotate.txt
use strict;
use warnings;

my ($partsFile, $annotateFile) = @ARGV;
my (@level, @title, @pattern);
open(my $parts, '<', $partsFile) or die "$partsFile: $!";
while (<$parts>) {
    next if /^#/ || /^\s*$/;
    chomp;
    my ($lvl, $name, $re) = split /\s*\|\s*/, $_, 3;
    push @level, $lvl;
    push @title, $name;
    push @pattern, qr/$re/;
}
close $parts;

sub number { my $n = shift; $n =~ s/,//g; return $n + 0 }
sub nameIn {
    my $line = shift;
    $line =~ s/^\s*[\d,]+\s*\(\s*[\d.]+%\)\s*[<*]\s+//;
    $line =~ s/ \[[^\]]*\]$//;
    $line =~ s/ \(\d+x\)$//;
    return $line;
}

my ($total, %inclusive, %callers, @pending) = (0);
open(my $in, '<', $annotateFile) or die "$annotateFile: $!";
while (<$in>) {
    chomp;
    if (/^\s*([\d,]+) .*PROGRAM TOTALS/) {
        $total = number($1);
    } elsif (/^\s*([\d,]+)\s*\(\s*[\d.]+%\)\s*<\s/) {
        push @pending, [nameIn($_), number($1)];
    } elsif (/^\s*([\d,]+)\s*\(\s*[\d.]+%\)\s*\*\s/) {
        my $name = nameIn($_);
        $inclusive{$name} = number($1);
        push @{$callers{$name}}, @pending;
        @pending = ();
    } elsif (/^$/) {
        @pending = ();
    }
}
close $in;

# callgrind_annotate lists a function of a source file given by a relative
# path twice: under the absolute path, with its callers, and under the
# relative one, without them. The second is the same function.
my (%absolute, %alias);
for my $name (keys %inclusive) {
    next unless $name =~ m{^/};
    my $suffix = $name;
    while ($suffix =~ s{^/?[^/:]*/}{}) { $absolute{$suffix} //= $name }
}
for my $name (keys %inclusive) {
    next if $callers{$name} && @{$callers{$name}};
    my $twin = $absolute{$name};
    $alias{$name} = $twin if defined $twin && $twin ne $name && $callers{$twin} && @{$callers{$twin}};
}
delete @inclusive{keys %alias};
for my $calls (values %callers) {
    $_->[0] = $alias{$_->[0]} // $_->[0] for @$calls;
}

my %partOf;
for my $name (keys %inclusive) {
    $partOf{$name} = -1;
    for my $i (0 .. $#pattern) {
        if ($name =~ $pattern[$i]) { $partOf{$name} = $i; last }
    }
}
# Callers before callees, near enough: a caller costs at least what it calls.
my @order = sort { $inclusive{$b} <=> $inclusive{$a} || $a cmp $b } keys %inclusive;

for my $i (0 .. $#pattern) {
    my (%inside, $cost);
    $cost = 0;
    for my $name (@order) {
        my ($within, $own) = (0, $partOf{$name} == $i);
        my @calls = @{$callers{$name} // []};
        $cost += $inclusive{$name} if $own && !@calls;
        for my $call (@calls) {
            my ($caller, $instructions) = @$call;
            my $callerPart = $partOf{$caller} // -1;
            my $share = $callerPart == $i ? 1 : ($inside{$caller} // 0);
            $within += $instructions * $share;
            $cost += $instructions * (1 - $share) if $own && $callerPart != $i;
        }
        $inside{$name} = $inclusive{$name} > 0 ? $within / $inclusive{$name} : 0;
        $inside{$name} = 1 if $inside{$name} > 1;
    }
    printf "%s\t%s\t%d\n", $level[$i], $title[$i], $cost;
}
printf "-\ttotal\t%d\n", $total;
