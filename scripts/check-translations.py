#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that every language speaks every text of the program.

For each translations/carvolin_<language>.ts, lupdate is run over src/ into a
copy, so a text added to the program and not yet translated shows up as
unfinished. Then every message must be finished, and each translation must
keep its source's placeholders (%1, %n), its shortcut (&), its line breaks
and its trailing blank. Every language but English also needs the opening
of its guide, translations/guide_<language>.htm.
Exits 1 and names every fault; prints one line per language when all is well.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
LANGUAGES = ['en', 'da', 'de', 'fi', 'fr', 'nb', 'nl', 'sv']


def lupdate():
    for folder in (os.environ.get('QT_HOST_BINS', ''), '/usr/lib/qt6/bin'):
        candidate = os.path.join(folder, 'lupdate')
        if folder and os.access(candidate, os.X_OK):
            return candidate
    found = shutil.which('lupdate')
    if not found:
        sys.exit('check-translations: lupdate not found (Debian package qt6-l10n-tools)')
    return found


def placeholders(text):
    return sorted(re.findall(r'%(?:\d+|n)', text))


def has_shortcut(text):
    return '&' in re.sub(r'&&|&[a-zA-Z]+;|&#\d+;', '', text)


def text_of(element):
    """An element's text with lupdate's <byte value="xd"/> as the character it stands for."""
    if element is None:
        return ''
    parts = [element.text or '']
    for child in element:
        if child.tag == 'byte':
            value = child.get('value', '')
            parts.append(chr(int(value[1:], 16)) if value.startswith('x') else chr(int(value)))
        parts.append(child.tail or '')
    return ''.join(parts)


def faults_of(language, ts):
    faults = []
    count = 0
    for context in ET.parse(ts).getroot().iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            source = text_of(message.find('source'))
            translation = message.find('translation')
            where = f'{language}: {name}: "{source}"'
            if translation is None or translation.get('type') in ('unfinished', 'vanished', 'obsolete'):
                if translation is None or translation.get('type') == 'unfinished':
                    faults.append(f'{where} is not translated')
                continue
            count += 1
            if message.get('numerus') == 'yes':
                forms = [text_of(f) for f in translation.iter('numerusform')]
            else:
                forms = [text_of(translation)]
            for form in forms:
                if not form.strip() and source.strip():
                    faults.append(f'{where} has an empty translation')
                    continue
                if placeholders(form) != placeholders(source) and not (
                        message.get('numerus') == 'yes' and placeholders(form) == [] and '%n' in source):
                    faults.append(f'{where}: placeholders {placeholders(source)} became {placeholders(form)}')
                if has_shortcut(source) != has_shortcut(form):
                    faults.append(f'{where}: the & shortcut is lost or added in "{form}"')
                if source.count('\n') != form.count('\n'):
                    faults.append(f'{where}: line breaks differ in "{form}"')
                if source.endswith(' ') != form.endswith(' '):
                    faults.append(f'{where}: the trailing blank differs in "{form}"')
    return faults, count


def main():
    tool = lupdate()
    all_faults = []
    summary = []
    with tempfile.TemporaryDirectory() as scratch:
        for language in LANGUAGES:
            kept = os.path.join(ROOT, 'translations', f'carvolin_{language}.ts')
            if not os.path.isfile(kept):
                all_faults.append(f'{language}: {kept} is missing')
                continue
            copy = os.path.join(scratch, f'carvolin_{language}.ts')
            shutil.copyfile(kept, copy)
            extra = ['-pluralonly'] if language == 'en' else []
            subprocess.run([tool, '-silent', '-locations', 'none', '-no-obsolete', *extra,
                            '-source-language', 'en', '-target-language', language,
                            os.path.join(ROOT, 'src'), '-ts', copy], check=True)
            faults, count = faults_of(language, copy)
            all_faults += faults
            if language != 'en' and not os.path.isfile(
                    os.path.join(ROOT, 'translations', f'guide_{language}.htm')):
                all_faults.append(f'{language}: translations/guide_{language}.htm (the guide\'s opening) is missing')
            summary.append(f'{language}: {count} texts translated, {len(faults)} faults')
    for line in summary:
        print(line)
    if all_faults:
        for fault in all_faults[:400]:
            print(fault)
        if len(all_faults) > 400:
            print(f'... and {len(all_faults) - 400} more')
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
