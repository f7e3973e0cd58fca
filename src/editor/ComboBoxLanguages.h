#pragma once

#include <QComboBox>

class LanguageDependantData;
class LanguageDependantDataList;

// Lists the open site's languages so that a dialog can choose the language whose texts it shows
// or targets; hidden when the site is not multi-language. With per-language data associated,
// a switch hands the previous language's item back (flow_get false) and the new one's over
// (flow_get true) to the receiver.
class ComboBoxLanguages : public QComboBox
{
    Q_OBJECT

public:
    explicit ComboBoxLanguages(QWidget *parent = nullptr);

    // withDefault: the list starts with an entry of empty code standing for the default.
    void fill(bool withDefault);
    void updateVisibility();
    void setCurrentLanguage(const QString &code);
    QString currentLanguage() const { return m_currentCode; }
    bool isMultiLanguage() const { return m_multiLanguage; }
    // Works once; the list must outlive the combo. slot is a SLOT() text taking
    // (LanguageDependantData *, bool).
    void setAssociatedLangData(LanguageDependantDataList *list, QObject *receiver,
                               const char *slot);

public slots:
    void selectionLangChange(int index);
    void onAssociatedLangDataLanguageChange(const QString &code);

signals:
    // Sent before the current code changes: receivers still read the previous one.
    void langChanged(const QString &code);
    void langDatasReadyForTransfert(LanguageDependantData *data, bool flow_get);

private:
    void transfer(const QString &code, bool flowGet);

    bool m_withDefault = false;
    QString m_currentCode;
    bool m_multiLanguage = false;
    LanguageDependantDataList *m_langData = nullptr;
};
