#pragma once

#include <QString>

class QWidget;

// Code files shipped beside the program that the payment editors load into their code field
// (the standard checkout form, the PayPal sample).
namespace MarketTemplateText {

// The text of the file up to its first NUL byte: UTF-8 when those bytes are valid UTF-8, else
// Latin-1. False, with text untouched, when the file cannot be read.
bool read(const QString &path, QString *text);

// Tells the user that the file could not be read; the box names the file.
void showUnreadable(QWidget *parent, const QString &path);

} // namespace MarketTemplateText
