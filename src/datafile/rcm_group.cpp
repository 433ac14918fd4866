/*
 * Writes, prints, looks up and sets the members of one group, the node of a data file's tree. save
 * and showGroup recurse through the sub-groups, adding one tab of indent per level. The setters
 * look the key up first, and only append a new entry through _addEntry when nothing matches.
 */
#include "datafile/rcm_group.h"

#include "engine/log.h"
#include "engine/text.h"

std::string TRCMGroup::save(const std::string& indent) const {
    std::string text;
    const bool named = !_id.empty();
    if (named) text += indent + _id + " {\n";
    // A group without entries still gets one blank line, so its opening line is never directly
    // followed by a sub-group.
    if (_listaWpisow.empty()) text += "\n";
    for (const auto& entry : _listaWpisow.members())
        text += indent + "\t" + entry->toTxt() + "\n";
    for (const auto& group : _listaGrup.members())
        text += group->save(indent + "\t");
    if (named) text += indent + "}\n\n";
    return text;
}

void TRCMGroup::showGroup(const std::string& indent) const {
    engine::debugLog(indent + _id + "{");
    if (_listaWpisow.empty()) engine::debugLog("");
    for (const auto& entry : _listaWpisow.members())
        engine::debugLog(indent + "\t" + entry->toTxt());
    for (const auto& group : _listaGrup.members())
        group->showGroup(indent + "\t");
    engine::debugLog(indent + "}");
}

std::shared_ptr<TRCMGroup> TRCMGroup::getGroup(const std::string& name) const {
    const std::string wanted = engine::upper(name);
    for (const auto& group : _listaGrup.members())
        if (engine::upper(group->_id) == wanted) return group;
    return nullptr;
}

std::shared_ptr<TRCMEntry> TRCMGroup::getEntry(const std::string& name) const {
    const std::string wanted = engine::upper(name);
    for (const auto& entry : _listaWpisow.members())
        if (engine::upper(entry->_id) == wanted) return entry;
    return nullptr;
}

void TRCMGroup::setStringEntry(const std::string& key, const std::string& value, int index) {
    if (auto entry = getEntry(key)) {
        entry->setValue(value, index);
        return;
    }
    _addEntry(key, value, index)->_type = TRCMEntry::TEXT;
}

void TRCMGroup::setFloatEntry(const std::string& key, double value, int index) {
    const std::string text = engine::formatFloat(value);
    // An existing text entry keeps its type, so a number stored into it is later saved inside
    // quotes.
    if (auto entry = getEntry(key)) {
        entry->setValue(text, index);
        return;
    }
    _addEntry(key, text, index)->_type = TRCMEntry::NUMBER;
}

std::shared_ptr<TRCMEntry> TRCMGroup::_addEntry(const std::string& key, const std::string& value, int index) {
    auto entry = std::make_shared<TRCMEntry>();
    entry->_id = key;
    entry->setValue(value, index);
    _listaWpisow.append(entry);
    return entry;
}
