#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// One message of a translation source: its source text, the texts around it and its
// translations (the first is the translation proper, further ones are plural forms). A plain
// value that keeps everything a translation source file says of the message.
class TranslatorMessage
{
public:
    enum Type { Unfinished, Finished, Obsolete, Vanished };

    QString id;
    QString sourceText;
    QString oldSourceText;
    QString comment;
    QString oldComment;
    QString extraComment;
    QString translatorComment;
    QString userData;
    // File name and line of each place the text comes from.
    QList<QPair<QString, QString>> locations;
    // "extra-" elements: the name after the prefix and the text.
    QList<QPair<QString, QString>> extras;
    QStringList translations;
    Type type = Unfinished;
    bool numerus = false;
    // The translation holds length variants ("variants" attribute).
    bool variants = false;

    bool isObsolete() const { return type == Obsolete || type == Vanished; }
};

// A context of a translation source: its name, its comment and its messages.
class TranslatorContext
{
public:
    QString name;
    QString comment;
};
