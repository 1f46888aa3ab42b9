#!/usr/bin/env bash
# The Japanese catalogue holds every text of the program, finished: lupdate
# run over every source into a copy of the .ts file adds no text and leaves
# none unfinished or vanished, and each translation keeps its source's
# placeholders (%1, %n), whose loss would show the wrong number or none.
# Usage: catalogue_test.sh LUPDATE SOURCE_FOLDER TS_FILE
set -euo pipefail
lupdate="$1" sources="$2" ts="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$ts" "$work/catalogue.ts"
find "$sources" \( -name '*.cpp' -o -name '*.h' \) -print | sort >"$work/sources.txt"
"$lupdate" -no-obsolete -locations none "@$work/sources.txt" -ts "$work/catalogue.ts" >"$work/lupdate.log" 2>&1 \
  || { cat "$work/lupdate.log"; exit 1; }
grep -q ' (0 new and ' "$work/lupdate.log" || { echo "lupdate found texts the catalogue lacks:"; cat "$work/lupdate.log"; exit 1; }
python3 - "$work/catalogue.ts" "$ts" <<'PY'
import re, sys
import xml.etree.ElementTree as ET

found, kept = sys.argv[1], sys.argv[2]
faults = []
for context in ET.parse(found).getroot().iter('context'):
    name = context.findtext('name')
    for message in context.iter('message'):
        source = message.findtext('source')
        translation = message.find('translation')
        kind = translation.get('type')
        if kind in ('unfinished', 'vanished', 'obsolete'):
            faults.append(f'{name}: {kind}: {source!r}')
            continue
        forms = [f.text or '' for f in translation.iter('numerusform')] or [translation.text or '']
        wanted = sorted(set(re.findall(r'%(?:\d+|n)', source)))
        for form in forms:
            if not form.strip():
                faults.append(f'{name}: empty translation: {source!r}')
            elif sorted(set(re.findall(r'%(?:\d+|n)', form))) != wanted:
                faults.append(f'{name}: placeholders differ: {source!r} -> {form!r}')
            elif source.endswith('\n') != form.endswith('\n'):
                faults.append(f'{name}: line end differs: {source!r} -> {form!r}')
if open(found, encoding='utf-8').read() != open(kept, encoding='utf-8').read():
    faults.append('lupdate changes the catalogue: run the update_translations target and commit the .ts file')
for fault in faults:
    print(fault)
sys.exit(1 if faults else 0)
PY
echo "catalogue: every text translated"
