#pragma once

#include <QLineEdit>

// A line edit standing for one QString field of a dialog's data: every change of its text, by
// the user or by a program, is written into the field and announced by changed().
class PickerEditStringWidget : public QLineEdit
{
    Q_OBJECT

public:
    explicit PickerEditStringWidget(QWidget *parent = nullptr);

    // Without a field the text stays and edits are not reported. When receiver and slot (a
    // SLOT() text) are both given, changed() is connected to it.
    void attachValue(QString *value, QObject *receiver = nullptr, const char *slot = nullptr);

signals:
    void changed();

protected slots:
    void onTextChanged(const QString &text);

private:
    QString *m_value = nullptr;
};
