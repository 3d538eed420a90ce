#!/usr/bin/python3
# The characters beyond ASCII that the core can write, from its sources: every
# one written as itself, and every one a string literal spells as an escape
# (\xC2\xA0, \u00a0, \303\244). The page cuts the faces that show only the
# core's own texts down to ASCII and these.
#   written_characters.py FILE...  ->  U+00A0,U+00DF,...
import re
import sys

# String literals, read past comments and character literals so that a
# quote in either does not pair up with one in a string.
token = re.compile(r'"((?:[^"\\\n]|\\.)*)"|//[^\n]*|/\*.*?\*/|\'(?:\\.[^\'\n]*|[^\'\\\n]{1,4})\'', re.S)


def spelled(body):
    """The bytes a string literal's body stands for."""
    out = bytearray()
    i = 0
    while i < len(body):
        if body[i] != '\\':
            out += body[i].encode()
            i += 1
            continue
        kind = body[i + 1]
        if kind == 'x':
            digits = re.match(r'[0-9a-fA-F]+', body[i + 2:]).group(0)
            out.append(int(digits, 16) & 0xFF)
            i += 2 + len(digits)
        elif kind in 'uU':
            length = 4 if kind == 'u' else 8
            out += chr(int(body[i + 2:i + 2 + length], 16)).encode()
            i += 2 + length
        elif kind in '01234567':
            digits = re.match(r'[0-7]{1,3}', body[i + 1:]).group(0)
            out.append(int(digits, 8) & 0xFF)
            i += 1 + len(digits)
        else:
            i += 2  # \n, \", \\ and the like: ASCII
    return out.decode('utf-8', 'replace')


characters = set()
for path in sys.argv[1:]:
    with open(path, encoding='utf-8') as source:
        text = source.read()
    characters.update(text)
    for match in token.finditer(text):
        if match.group(1) is not None:
            characters.update(spelled(match.group(1)))
print(','.join('U+%04X' % ord(c) for c in sorted(characters) if ord(c) > 0x7E))
