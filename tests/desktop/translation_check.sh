#!/usr/bin/env bash
# The catalogue check catches what a translator or a developer can get wrong: a
# translation without its %1 or its mnemonic, and a text of the sources missing from a
# catalogue. A sound translation passes.
# Usage: translation_check.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A French catalogue with one message filled in as `translation`.
catalogue_with() {
  python3 - "$source_dir/res/translations/pr-k7t_fr.ts" "$work/pr-k7t_fr.ts" "$1" "$2" "${3:-}" <<'PY'
import sys, xml.etree.ElementTree as ET
source, target, text, translation, drop = sys.argv[1:]
tree = ET.parse(source)
for context in tree.getroot().iter("context"):
    for message in list(context.iter("message")):
        if message.findtext("source") == drop:
            context.remove(message)
        elif message.findtext("source") == text:
            element = message.find("translation")
            element.text = translation
            element.attrib.pop("type", None)
tree.write(target, encoding="utf-8", xml_declaration=True)
PY
}

check() {
  "$source_dir/scripts/check-translations.sh" "$work/pr-k7t_fr.ts" >"$work/out" 2>&1
}

fail() {
  echo "FAIL: $1"
  cat "$work/out"
  exit 1
}

cd "$source_dir"
catalogue_with "Save changes to %1?" "Enregistrer %1 ?"
check || fail "a sound translation was refused"

catalogue_with "Save changes to %1?" "Enregistrer les modifications ?"
check && fail "a lost %1 passed"
grep -q "drops %1" "$work/out" || fail "the lost %1 was not named"

catalogue_with "&File" "Fichier"
check && fail "a lost mnemonic passed"
grep -q "drops &" "$work/out" || fail "the lost mnemonic was not named"

catalogue_with "Save changes to %1?" "Enregistrer %1 ?" "Untitled"
check && fail "a catalogue without a text of the sources passed"
grep -q "not in the catalogue: \[Core\] 'Untitled'" "$work/out" || fail "the missing text was not named"
# The desktop entry and the AppStream metadata in a language of the catalogues.
mkdir -p "$work/desktop"
catalogue_with "Save changes to %1?" "Enregistrer %1 ?"
grep -v '^Comment\[fr\]=' res/desktop/org.ozra.PRK7T.desktop >"$work/desktop/org.ozra.PRK7T.desktop"
sed 's/<summary xml:lang="fr">/<summary xml:lang="xx">/' res/desktop/org.ozra.PRK7T.metainfo.xml \
  >"$work/desktop/org.ozra.PRK7T.metainfo.xml"
DESKTOP_DIR=$work/desktop check && fail "a desktop entry without its French comment passed"
grep -q "no Comment\[fr\]" "$work/out" || fail "the missing comment was not named"
grep -q "no summary in fr" "$work/out" || fail "the missing summary was not named"
echo "translation check: all cases behave"
