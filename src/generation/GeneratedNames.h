#pragma once

#include "core/util/NamePlaces.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// The names of the files a pass generates, each once, in the order they were first given. A
// large site's pass gives hundreds of thousands, most of them at once as it keeps its unchanged
// pages, and looks every file of its folder up among them: the names lie in parts by their hash,
// which several threads fill at once, each part by one of them. A part holds the names' places in
// the list, not copies of them.
class GeneratedNames
{
public:
    // Adds name; false when it is there already. held, when given, takes the copy of the name
    // the list keeps.
    bool insert(const QString &name, QString *held = nullptr);
    // Adds the names of each list in turn, as insert() one by one would.
    void insert(const std::vector<const QStringList *> &lists);
    bool contains(const QString &name) const;
    void remove(const QString &name);
    void clear();
    // Room for count names more.
    void reserve(qsizetype count);
    const QStringList &names() const { return m_names; }

private:
    static constexpr size_t partCount = 16;
    static size_t partOf(size_t hash) { return hash % partCount; }
    quint32 placeOf(const QString &name, size_t hash) const;

    std::array<NamePlaces, partCount> m_parts;
    QStringList m_names;
};
