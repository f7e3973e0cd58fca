#pragma once

#include "themes/WebUIColorSet.h"

#include <QDialog>
#include <QHash>

#include <memory>

class PickerColorWidget;
class QAbstractButton;
class TlvxColor;
class WysiwygTolvexView;

namespace Ui {
class UIWebUISettings;
}

// Edits a copy of the open site's web interface colours with one picker per colour and a live
// preview; OK writes them into the site, marks the generated files that carry them, refreshes
// the page editor and saves the site.
class UIWebUISettings : public QDialog
{
    Q_OBJECT

public:
    // editorView: the page editor refreshed by OK; may be null.
    UIWebUISettings(WysiwygTolvexView *editorView, QWidget *parent);
    ~UIWebUISettings() override;

    WebUIColorSet colorSet() const { return m_colors; }
    void setColorSet(const WebUIColorSet &colors);

    // The preview page for the colours in a view of that size: a panel with a text, a price
    // and two buttons.
    static QString previewHtml(const WebUIColorSet &colors, const QSize &viewSize);

protected slots:
    void resetGlobalUISettings();
    void updateColorControlPickerWidgets();
    void updateGlobalUISettingsPreview();
    void on_dbbButtons_clicked(QAbstractButton *button);

private:
    void writeToProject();

    std::unique_ptr<Ui::UIWebUISettings> m_form;
    WysiwygTolvexView *m_editorView;
    WebUIColorSet m_colors;
    QHash<PickerColorWidget *, TlvxColor *> m_pickers;
};
