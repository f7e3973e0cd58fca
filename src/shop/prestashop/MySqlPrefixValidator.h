#pragma once

#include <QRegularExpression>
#include <QValidator>

// The prefix of the shop's database tables: accented letters lose their accent, every character
// other than a-z, A-Z, 0-9 and "_" goes, and at most 20 remain.
class MySqlPrefixValidator : public QValidator
{
    Q_OBJECT

public:
    explicit MySqlPrefixValidator(QObject *parent = nullptr);

    // Cleans the input; Acceptable when something remains, else Intermediate (never Invalid).
    State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;

private:
    QString cleaned(const QString &text) const;

    QRegularExpression forbidden;
};
