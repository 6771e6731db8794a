#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the weaving glossaries, translations/glossary_<language>.tsv.

The glossaries are what the translators look a word up in, so each must hold
the same English terms as every other, in the same order, each once and each
with a translation; a term added to one language only would let the others
translate it two ways. Every file is UTF-8 with the header
english<TAB>translation<TAB>note and three fields a line.
Exits 1 and names every fault; prints one line per language when all is well.
"""
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
LANGUAGES = ['da', 'de', 'fi', 'fr', 'nb', 'nl', 'sv']
HEADER = ['english', 'translation', 'note']


def read(language):
    path = os.path.join(ROOT, 'translations', f'glossary_{language}.tsv')
    faults = []
    terms = []
    try:
        with open(path, encoding='utf-8', newline='') as f:
            lines = f.read().split('\n')
    except (OSError, UnicodeDecodeError) as error:
        return None, [f'{language}: {path} cannot be read: {error}']
    if lines and lines[-1] == '':
        lines.pop()
    if not lines or lines[0].split('\t') != HEADER:
        faults.append(f'{language}: the first line is not the header {"<TAB>".join(HEADER)}')
    seen = set()
    for number, line in enumerate(lines[1:], start=2):
        fields = line.split('\t')
        if len(fields) != 3:
            faults.append(f'{language}: line {number} has {len(fields)} fields, not 3: "{line}"')
            continue
        english, translation, _ = (field.strip() for field in fields)
        if not english or not translation:
            faults.append(f'{language}: line {number} has no English term or no translation')
        if english in seen:
            faults.append(f'{language}: "{english}" is listed twice')
        seen.add(english)
        terms.append(english)
    return terms, faults


def main():
    faults = []
    lists = {}
    for language in LANGUAGES:
        terms, language_faults = read(language)
        faults += language_faults
        if terms is not None:
            lists[language] = terms
    reference = lists.get(LANGUAGES[0])
    for language, terms in lists.items():
        if reference is None or terms == reference:
            continue
        missing = [t for t in reference if t not in terms]
        extra = [t for t in terms if t not in reference]
        if missing:
            faults.append(f'{language}: lacks {missing} that {LANGUAGES[0]} lists')
        if extra:
            faults.append(f'{language}: lists {extra} that {LANGUAGES[0]} lacks')
        if not missing and not extra:
            faults.append(f'{language}: the terms are in another order than in {LANGUAGES[0]}')
    if faults:
        print('\n'.join(faults))
        return 1
    for language, terms in lists.items():
        print(f'{language}: {len(terms)} terms')
    return 0


if __name__ == '__main__':
    sys.exit(main())
