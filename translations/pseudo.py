#!/usr/bin/env python3
"""Fills a .ts file made by lupdate with the pseudo-translation: every source text wrapped as
"⟦…⟧" and about 30 % longer, so a window test sees a text that escaped translation or is cut."""
import math
import sys
import xml.etree.ElementTree as ET


def pseudo(text):
    if not text:
        return text
    padding = "\u00b7" * math.ceil(len(text) * 0.3)
    return "\u27e6" + text + padding + "\u27e7"


def main(source, target):
    tree = ET.parse(source)
    root = tree.getroot()
    root.set("language", "en_ZZ")
    for message in root.iter("message"):
        text = message.findtext("source") or ""
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        translation.attrib.pop("type", None)
        for form in list(translation):
            translation.remove(form)
        if message.get("numerus") == "yes":
            translation.text = None
            for _ in range(2):
                ET.SubElement(translation, "numerusform").text = pseudo(text)
        else:
            translation.text = pseudo(text)
    tree.write(target, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
