#pragma once
#include <memory>
#include <string>

#include "datafile/rcm_entry.h"
#include "engine/list.h"

// One named block of a data file: entries and further groups, both in file (or insertion)
// order. Names are compared without regard to letter case.
class TRCMGroup {
  public:
    std::string _id;
    // After reading: the index just past this group's closing "}" in the text it was read from.
    int _pos = 0;
    engine::List<TRCMGroup> _listaGrup;
    engine::List<TRCMEntry> _listaWpisow;

    explicit TRCMGroup(std::string id = "") : _id(std::move(id)) {}

    // The group's text for a file: name and braces (when named), tab-indented entries, sub-groups.
    std::string save(const std::string& indent) const;
    // Prints the group to the debug log, a debugging aid.
    void showGroup(const std::string& indent) const;
    std::shared_ptr<TRCMGroup> getGroup(const std::string& name) const;
    std::shared_ptr<TRCMEntry> getEntry(const std::string& name) const;
    // An existing entry keeps its type; a new one becomes a text entry.
    void setStringEntry(const std::string& key, const std::string& value, int index);
    // Stores value as "%#.9g" text; a new entry becomes a number entry.
    void setFloatEntry(const std::string& key, double value, int index);
    std::shared_ptr<TRCMEntry> _addEntry(const std::string& key, const std::string& value, int index);
};
