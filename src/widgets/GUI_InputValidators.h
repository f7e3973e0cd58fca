#pragma once

class QRegularExpressionValidator;

// Shared validators of edit fields, made once and owned by the application object.
namespace GUI_InputValidators {

QRegularExpressionValidator *emailValidator();
// The first character is not white space.
QRegularExpressionValidator *notBlankValidator();

} // namespace GUI_InputValidators
