#pragma once

#include <QString>
#include <QStringList>

class ComponentLanguageData;
class LanguageDependantData;
class TlvxDataGeneric;
class WebCompData;
class WysiwygDataGeneric;
class XmlMapping;

// The steps that every conversion of an older component into a current one shares: the new
// object of the current class, its geometry and hidden languages from the older rectangle and
// list, and as each class asks the kept-ratio size, the older background and the per-language
// items.
class OlderComponentConversion
{
public:
    enum Step {
        // The kept-ratio size becomes the size, less twice the border with BorderCompensation.
        RatioFromSize = 0x1,
        BorderCompensation = 0x2,
        // The older background replaces the new object's, whole.
        Background = 0x4,
    };

    // The only format version that older pages are converted from.
    static constexpr double formatVersion = 2.5;

    // A new object of the registered class className with the older object's geometry, hidden
    // languages and, as steps say, kept-ratio size and background; the caller owns it. Its id
    // is the older object's conversion id when it has one. Null for another version, an
    // unregistered class or one that is no T.
    template<class T>
    static T *create(WebCompData &older, double version, const QString &className, int steps)
    {
        TlvxDataGeneric *data = createData(older, version, className, steps);
        auto *typed = dynamic_cast<T *>(data);
        if (!typed)
            deleteData(data);
        return typed;
    }

    // Each older per-language item read, by the keys both classes share, into the target's item
    // of the same language, made of itemClassName when missing.
    static void copyLanguageItems(const WebCompData &older, WysiwygDataGeneric *target,
                                  const QString &itemClassName);
    static void copyLanguageItem(const LanguageDependantData &older, ComponentLanguageData *target);

    // Writes values into a component of a class this library does not link, through its stored
    // form: in the element of key, each element that values writes replaces the one of the same
    // name, except that the elements named in merged are updated key by key in the same way.
    // Every other key keeps the component's value. Returns the component read back from that
    // form (the caller owns it; data is deleted), or data itself when its form cannot be read.
    static TlvxDataGeneric *withStoredValues(TlvxDataGeneric *data, const QString &key,
                                             const XmlMapping &values,
                                             const QStringList &merged = QStringList());

private:
    static TlvxDataGeneric *createData(WebCompData &older, double version, const QString &className,
                                       int steps);
    static void deleteData(TlvxDataGeneric *data);
};
