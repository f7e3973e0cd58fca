#pragma once

#include <QRegularExpressionValidator>

// The e-mail address of a shop administrator: a plain or double-quoted local part, an at sign
// and a domain of two or more labels joined by dots, 5 to 255 characters in all.
class PrestashopEmailValidator : public QRegularExpressionValidator
{
    Q_OBJECT

public:
    explicit PrestashopEmailValidator(QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;
};
