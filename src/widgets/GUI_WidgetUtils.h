#pragma once

#include <QFont>

class QWidget;

// Static helpers that dialogs and panels use for fonts, fixed sizes and window placement.
namespace GUI_WidgetUtils {

void setFontSize(QWidget *w, int pixelSize, bool bold);
void fixDialogSize(QWidget *w);
void centerOnParent(QWidget *w, QWidget *ref = nullptr);
bool keepInside(QWidget *window, QWidget *ref);

double scaledFontSize(double size);
bool isScaledFontSize(double a, double b);
QFont scaledFont(const QFont &font);

// Hooks for platforms that need font or widget adjustments; nothing to do on this one.
void platformFontHook(QWidget *w, double size);
void platformWidgetHook(QWidget *w, bool enable);

} // namespace GUI_WidgetUtils
