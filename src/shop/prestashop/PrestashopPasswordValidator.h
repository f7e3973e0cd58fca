#pragma once

#include <QRegularExpressionValidator>

// The password of a shop administrator: any characters, 8 to 255 of them.
class PrestashopPasswordValidator : public QRegularExpressionValidator
{
    Q_OBJECT

public:
    explicit PrestashopPasswordValidator(QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;
};
