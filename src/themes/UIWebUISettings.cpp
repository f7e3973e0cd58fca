/*
 * Lets the user edit the web interface colours on a working copy, m_colors, with a live HTML
 * preview. The pickers hold pointers into that copy, and their changes call
 * updateGlobalUISettingsPreview(). The project is written only by writeToProject(), on Ok, so
 * Cancel has nothing to undo.
 */
#include "themes/UIWebUISettings.h"

#include "core/util/HtmlUtil.h"
#include "editor/PickerColorWidget.h"
#include "editor/WysiwygTolvexView.h"
#include "generation/PreviewButtonWriter.h"
#include "project/WebProject.h"
#include "themes/GlobalWebUISettingsFile.h"
#include "themes/WebUIDialogCssFile.h"
#include "ui_UIWebUISettings.h"

#include <QPushButton>
#include <QTimer>

namespace {

const QString shopStyleFile = QStringLiteral("vq-ps-style-customization.js");

QString cssColorOf(const WebUIColorSet &colors, WebUIColorSet::Role role)
{
    return HtmlUtil::cssColor(colors.resolved(role));
}

} // namespace

UIWebUISettings::UIWebUISettings(WysiwygTolvexView *editorView, QWidget *parent)
    : QDialog(parent)
    , m_form(std::make_unique<Ui::UIWebUISettings>())
    , m_editorView(editorView)
{
    // Without a project or settings file the dialog starts with the default colours.
    if (const GlobalWebUISettingsFile *settings
        = GlobalWebUISettingsFile::of(WebProject::currentProject()))
        m_colors = settings->colorSet();
    m_form->setupUi(this);
    m_form->label_color0->setText(tr("Color") + QStringLiteral(" 1"));

    using Role = WebUIColorSet::Role;
    const QList<QPair<PickerColorWidget *, Role>> bindings{
        {m_form->ccpColor0, WebUIColorSet::Background},
        {m_form->ccpColorText, WebUIColorSet::Text},
        {m_form->ccpColorText2, WebUIColorSet::Text2},
        {m_form->ccpButtonTextColor, WebUIColorSet::ButtonText},
        {m_form->ccpButtonBackgroundColor, WebUIColorSet::ButtonBackground},
        {m_form->ccpButtonBorderColor, WebUIColorSet::ButtonBorder},
        {m_form->ccpButtonTextColor_2, WebUIColorSet::ButtonTextOver},
        {m_form->ccpButtonBackgroundColor_2, WebUIColorSet::ButtonBackgroundOver},
        {m_form->ccpButtonBorderColor_2, WebUIColorSet::ButtonBorderOver},
        {m_form->bt_dialog_background_color, WebUIColorSet::OverlayPopup}};
    // The map stores addresses inside m_colors. That object must stay in place as long as the
    // pickers live, so the other methods assign to it and never replace it.
    for (const QPair<PickerColorWidget *, Role> &binding : bindings)
        m_pickers.insert(binding.first, &m_colors.color(binding.second));
    for (auto it = m_pickers.cbegin(); it != m_pickers.cend(); ++it) {
        it.key()->attachValue(it.value(), this, SLOT(updateGlobalUISettingsPreview()));
        // The alpha choice is first turned off for every picker, so the exception for the overlay
        // has to follow the loop.
        it.key()->setHasAlphaChoice(false);
    }
    // Only the overlay behind the site's dialogs may be see-through.
    m_form->bt_dialog_background_color->setHasAlphaChoice(true);
    setFixedSize(sizeHint());
    // The preview is sized from the view, so it waits for the event loop instead of using the size
    // the view has during construction.
    QTimer::singleShot(0, this, &UIWebUISettings::updateGlobalUISettingsPreview);
}

// Defaulted here because unique_ptr needs the complete Ui type to delete the form.
UIWebUISettings::~UIWebUISettings() = default;

void UIWebUISettings::setColorSet(const WebUIColorSet &colors)
{
    // Assigning keeps the addresses that the pickers hold valid; they only need to be told to show
    // the new values.
    m_colors = colors;
    updateColorControlPickerWidgets();
}

QString UIWebUISettings::previewHtml(const WebUIColorSet &colors, const QSize &viewSize)
{
    // The panel leaves a margin of 10 pixels on each side, and the button positions count from the
    // panel's corner. A view of 400 x 300 gives a panel of 380 x 280, top = 280 - 20 - 10 = 250,
    // left1 = (380 - 160 - 10) / 2 = 105 and left2 = 195, so the pair is centred with a gap of 10.
    const QRect panel(10, 10, viewSize.width() - 20, viewSize.height() - 20);
    const QSize buttonSize(80, 20);
    const int top = panel.height() - buttonSize.height() - 10;
    const int left1 = (panel.width() - 2 * buttonSize.width() - 10) / 2;
    const int left2 = left1 + buttonSize.width() + 10;
    const auto button = [&](const QString &label, int left) {
        PreviewButton sample;
        sample.size = buttonSize;
        sample.label = label;
        sample.tooltip = QStringLiteral("tooltip");
        sample.extraStyle
            = QStringLiteral("position:absolute;left:%1px;top:%2px;").arg(left).arg(top);
        // Both samples show the normal button colours; the colours for the pointer over a button
        // do not appear in the preview.
        sample.background = colors.resolved(WebUIColorSet::ButtonBackground);
        sample.border = colors.resolved(WebUIColorSet::ButtonBorder);
        sample.text = colors.resolved(WebUIColorSet::ButtonText);
        return PreviewButtonWriter::html(sample);
    };
    // The page background stands for the overlay and the panel for a dialog lying on it.
    QString html = QStringLiteral("<html><body style='background-color:")
                   + cssColorOf(colors, WebUIColorSet::OverlayPopup) + QStringLiteral(";'>");
    html += QStringLiteral("<div style='position:absolute;") + HtmlUtil::cssGeometry(panel)
            + HtmlUtil::cssBoxShadow(true, 45, 2, 12, QColor(QStringLiteral("#555")))
            + HtmlUtil::cssBorderRadius(3) + QStringLiteral("background-color:")
            + cssColorOf(colors, WebUIColorSet::Background) + QStringLiteral(";color:")
            + cssColorOf(colors, WebUIColorSet::Text) + QStringLiteral(";'>");
    html += QStringLiteral("<div style='margin:20px;'>My text<div>");
    html += QStringLiteral("<br><br>") + tr("Price") + QStringLiteral(" : <span style='color:")
            + cssColorOf(colors, WebUIColorSet::Text2) + QStringLiteral(";'>12 EUR</span>");
    html += button(QStringLiteral("Button1"), left1);
    html += button(QStringLiteral("Button2"), left2);
    html += QStringLiteral("</body></html>");
    return html;
}

void UIWebUISettings::updateGlobalUISettingsPreview()
{
    QWebEngineView *view = m_form->label_ui_settings_preview;
    view->setHtml(previewHtml(m_colors, view->size()), QUrl());
}

void UIWebUISettings::updateColorControlPickerWidgets()
{
    // Each picker is set from the value it is bound to, and the preview is then drawn from the
    // complete set.
    for (auto it = m_pickers.cbegin(); it != m_pickers.cend(); ++it)
        it.key()->setColor(*it.value());
    updateGlobalUISettingsPreview();
}

void UIWebUISettings::resetGlobalUISettings()
{
    // Only the working copy is reset; the project keeps its colours until Ok is pressed.
    m_colors = WebUIColorSet();
    updateColorControlPickerWidgets();
}

void UIWebUISettings::on_dbbButtons_clicked(QAbstractButton *button)
{
    // Qt connects this slot by its name when the form is set up, so it has to match the object
    // name dbbButtons. Restoring the defaults leaves the dialog open.
    switch (m_form->dbbButtons->standardButton(button)) {
    case QDialogButtonBox::Cancel:
        reject();
        break;
    case QDialogButtonBox::RestoreDefaults:
        resetGlobalUISettings();
        break;
    case QDialogButtonBox::Ok:
        writeToProject();
        accept();
        break;
    default:
        break;
    }
}

void UIWebUISettings::writeToProject()
{
    WebProject *project = WebProject::currentProject();
    GlobalWebUISettingsFile *settings = GlobalWebUISettingsFile::of(project);
    // of() returns null for a null project, so this check covers the uses of project below as
    // well.
    if (!settings)
        return;
    settings->colorSet() = m_colors;
    // The colours were assigned through a reference, which does not renew the stamp. The dialog
    // style sheet, and the shop style file where a shop is installed, are separate site files and
    // have to be marked on their own.
    settings->setModified();
    project->setSiteFileModified(WebUIDialogCssFile::publishedName);
    if (project->hasPrestaShopInstall())
        project->setSiteFileModified(shopStyleFile);
    if (m_editorView)
        m_editorView->refreshLook();
    // Saving comes last so that the new colours and all the marks reach the project together.
    project->save();
}
