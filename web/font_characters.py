# The characters of the core's own texts beyond printable ASCII, as
# ",U+XXXX" items for fontTools' --unicodes: every string literal of the
# C++ sources under the folders given, comment lines left out.
#   python3 font_characters.py FOLDER ...
import pathlib
import re
import sys

found = set()
for folder in sys.argv[1:]:
    for path in sorted(pathlib.Path(folder).rglob('*')):
        if path.suffix not in ('.cpp', '.h'):
            continue
        for line in path.read_text(encoding='utf-8').splitlines():
            if line.lstrip().startswith('//'):
                continue
            for literal in re.findall(r'"((?:[^"\\]|\\.)*)"', line):
                found.update(c for c in literal if ord(c) > 0x7E)
print(''.join(',U+%04X' % ord(c) for c in sorted(found)))
