#!/usr/bin/env python3
"""Mivora's translated tables (resources/translations/mivora_<lang>.ts).

  tools/translations.py catalogue OUT.json
      Every text the sources look up now, as [{"source": English, "where": ["src/...:line"]}],
      for a translator (open the source at "where" to see what a text is and how much room it has).
  tools/translations.py fill LANG TRANSLATIONS.json
      Writes resources/translations/mivora_LANG.ts (LANG in Qt's form: de, sr_Latn, zh_Hant)
      with every text of the catalogue: the translation from TRANSLATIONS.json
      ({"English": "translated"}), else the table's existing finished one, else unfinished.
  tools/translations.py check [LANG...]
      Lists, per table, the texts missing or unfinished and the translations whose
      placeholders differ from the English text's.

fill and check exit 1 when a translation's placeholders differ from its source's.
Needs lupdate (qt6-l10n-tools)."""
import json
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TABLES = os.path.join(ROOT, 'resources', 'translations')
LUPDATE = next((p for p in ('/usr/lib/qt6/bin/lupdate', '/usr/bin/lupdate6') if os.path.exists(p)), 'lupdate')


def scan(locations):
    """The catalogue: [(source, [where...])] in the order lupdate finds them."""
    with tempfile.TemporaryDirectory() as tmp:
        ts = os.path.join(tmp, 'catalogue.ts')
        subprocess.run([LUPDATE, '-silent', '-no-obsolete', '-locations', 'absolute' if locations else 'none',
                        '-extensions', 'cpp,h', '-I', os.path.join(ROOT, 'src'), os.path.join(ROOT, 'src'),
                        '-ts', ts], check=True)
        out = []
        for msg in ET.parse(ts).getroot().iter('message'):
            where = []
            for loc in msg.findall('location'):
                name = loc.get('filename', '')
                at = name.find('src/')
                where.append((name[at:] if at >= 0 else name) + ':' + loc.get('line', ''))
            out.append((msg.find('source').text or '', where))
        return out


def read_table(path):
    """{source: (translation, finished)} of a .ts file."""
    table = {}
    if os.path.exists(path):
        for msg in ET.parse(path).getroot().iter('message'):
            tr = msg.find('translation')
            text = '' if tr is None else ''.join(tr.itertext())
            finished = tr is not None and tr.get('type') is None
            table[msg.find('source').text or ''] = (text, finished)
    return table


SPEC = re.compile(r'%(?:(\d+)\$)?[-0]*\d*(?:\.\d+)?(@|lld|llu|ld|lu|d|i|u|f)|%%')


def placeholders(text):
    """{position: kind} of a format text; kinds '@', 'd' (any whole number), 'f'. None when a
    position is used twice."""
    out, following = {}, 1
    for m in SPEC.finditer(text):
        if m.group(0) == '%%':
            continue
        if m.group(1):
            n = int(m.group(1))
        else:
            n, following = following, following + 1
        if n in out:
            return None
        out[n] = m.group(2) if m.group(2) in ('@', 'f') else 'd'
    return out


def stray_percent(source, translation):
    """A "%" in the translation that is no placeholder and no "%%" (it would show as is)."""
    def bare(text):
        return text.count('%') - 2 * text.count('%%') - len(SPEC.findall(text.replace('%%', '')))
    return bare(translation) > bare(source)


def problems(source, translation):
    if placeholders(translation) != placeholders(source):
        return 'placeholders differ'
    if stray_percent(source, translation):
        return 'a bare "%" (write "%%")'
    return None


def write_table(path, lang, catalogue, translations):
    lines = ['<?xml version="1.0" encoding="utf-8"?>', '<!DOCTYPE TS>',
             '<TS version="2.1" language="%s" sourcelanguage="en">' % lang, '<context>', '    <name>Mivora</name>']
    quotes = {'"': '&quot;', "'": '&apos;'}
    for source in catalogue:
        lines.append('    <message>')
        lines.append('        <source>%s</source>' % escape(source, quotes))
        text = translations.get(source)
        if text is None or not text.strip():
            lines.append('        <translation type="unfinished"></translation>')
        else:
            lines.append('        <translation>%s</translation>' % escape(text, quotes))
        lines.append('    </message>')
    lines += ['</context>', '</TS>', '']
    with open(path, 'w', encoding='utf-8') as f:
        f.write('\n'.join(lines))


def report(lang, catalogue, table):
    missing = [s for s in catalogue if s not in table or not table[s][1] or not table[s][0].strip()]
    bad = [(s, table[s][0], why) for s in catalogue if s in table and table[s][0]
           for why in [problems(s, table[s][0])] if why]
    print('%s: %d texts, %d missing or unfinished, %d with wrong placeholders'
          % (lang, len(catalogue), len(missing), len(bad)))
    for s in missing[:20]:
        print('  missing:', s)
    if len(missing) > 20:
        print('  ... and %d more' % (len(missing) - 20))
    for s, t, why in bad:
        print('  %s: %s => %s' % (why, s, t))
    return not bad


def main(argv):
    if len(argv) >= 2 and argv[0] == 'catalogue':
        items = [{'source': s, 'where': w} for s, w in scan(True)]
        with open(argv[1], 'w', encoding='utf-8') as f:
            json.dump(items, f, ensure_ascii=False, indent=1)
        print(len(items), 'texts')
        return 0
    if len(argv) >= 3 and argv[0] == 'fill':
        lang, path = argv[1], os.path.join(TABLES, 'mivora_%s.ts' % argv[1])
        catalogue = [s for s, _ in scan(False)]
        with open(argv[2], encoding='utf-8') as f:
            given = json.load(f)
        old = {s: t for s, (t, finished) in read_table(path).items() if finished and t.strip()}
        merged = {s: given.get(s) or old.get(s) for s in catalogue}
        write_table(path, lang, catalogue, merged)
        for s in sorted(set(given) - set(catalogue)):
            print('  not in the catalogue (ignored):', s)
        return 0 if report(lang, catalogue, read_table(path)) else 1
    if argv and argv[0] == 'check':
        catalogue = [s for s, _ in scan(False)]
        langs = argv[1:] or sorted(n[7:-3] for n in os.listdir(TABLES) if n.startswith('mivora_') and n.endswith('.ts'))
        ok = True
        for lang in langs:
            ok = report(lang, catalogue, read_table(os.path.join(TABLES, 'mivora_%s.ts' % lang))) and ok
        return 0 if ok else 1
    print(__doc__.strip(), file=sys.stderr)
    return 2


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
