#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

// The field declaration of the form designer: one JSON object whose members are the field types,
// each with the HTML template of its fields under "html". The file is a script wrapped in HTML
// comment markers that assigns the object to vqFormDesignerFactory.vqFormDataMapping; the markers
// and the assignment are removed before parsing. It is parsed once per run and templates folder,
// by whichever thread asks first (the editor or the publication); a file that cannot be read or
// parsed is tried again at the next call.
class Form5Declaration
{
public:
    // The parsed declaration, or a null value.
    static QVariant value();
    // How many times the file was parsed in this run.
    static int parseCount();
    // The HTML template of every type; empty for a type whose value holds none.
    static QHash<QString, QString> htmlTemplates(const QVariant &declaration);
};
