/*
 * Connects a form to one PageBkProperties object in two ways: the colour, image and repeat
 * controls are attached to its fields, while alignment, size, centring and the static option pass
 * through slots that call its setters. The size and centring slots copy the working area, change
 * one part and store the whole again, so the other parts survive. The warning and the footer
 * picture are worked out from the properties, not from the controls, so a property must be set
 * before they are refreshed. The properties object is held by a plain pointer and must outlive the
 * widget.
 */
#include "pages/WebPageStandardBgPropsWidget.h"

#include "ui_WebPageStandardBgPropsWidget.h"

#include "pages/GenericWebPagePickerControl.h"
#include "pages/ImagePreview.h"
#include "pages/PageSizeCombo.h"
#include "project/ImageTransformation.h"
#include "project/PageBkProperties.h"
#include "project/PageSize.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"
#include "widgets/GUI_WidgetUtils.h"

#include <QImageReader>

namespace {

// The values of the background alignments; there is no 1.
enum BackgroundAlignment { DefaultAlignment = 0, ScreenTopLeft = 2, Centered = 3 };

const QSize footerPreviewSize(111, 91);

} // namespace

// The properties must not be null: they are dereferenced from here on without a test. The project
// may be null; the footer preview and the image check then have nothing to show.
WebPageStandardBgPropsWidget::WebPageStandardBgPropsWidget(QWidget *parent,
                                                           PageBkProperties *properties)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::WebPageStandardBgPropsWidgetClass>())
    , m_project(WebProject::currentProject())
    , m_bkProperties(properties)
{
    m_ui->setupUi(this);
    GUI_WidgetUtils::setFontSize(m_ui->boxBgImage, 11, true);
    GUI_WidgetUtils::setFontSize(m_ui->boxFooter, 11, true);
    // The casts give the list one element type, which the loop needs when the widgets are of
    // different classes.
    for (QWidget *widget : {static_cast<QWidget *>(m_ui->but_ChooseFooterPage),
                            static_cast<QWidget *>(m_ui->but_RemoveFooterPage),
                            static_cast<QWidget *>(m_ui->decriptionFooter)})
        GUI_WidgetUtils::setFontSize(widget, 11, false);

    // The alignment value travels as item data because rows and values differ: the second row is
    // index 1 but stands for the value 2.
    m_ui->cbBackgroundType->addItem(tr("Default bg alignment"), int(DefaultAlignment));
    m_ui->cbBackgroundType->addItem(tr("Screen top left alignment"), int(ScreenTopLeft));
    m_ui->cbBackgroundType->addItem(tr("Centered bg alignment"), int(Centered));
    m_ui->label_warning_bg_image->hide();

    m_ui->but_color_bg->setHasAlphaChoice(false);
    m_ui->but_color_bg->attachValue(m_bkProperties->color());
    // The slot is named by a string resolved at run time, so renaming onCheckWarningMessage()
    // would still compile but cut this link.
    m_ui->but_img_bg->attachValue(m_bkProperties->image(), this, SLOT(onCheckWarningMessage()));
    m_ui->cbRepeatH->attachValue(m_bkProperties->bgRepeatHField());
    m_ui->cbRepeatV->attachValue(m_bkProperties->bgRepeatVField());

    // A stored value that matches no row, such as 1, makes findData() return -1: the box then
    // shows no choice and the property keeps its value.
    m_ui->cbBackgroundType->setCurrentIndex(
        m_ui->cbBackgroundType->findData(m_bkProperties->typeBgImg()));
    m_ui->cb_static_bg->setChecked(m_bkProperties->bgImgStatic());

    const QSize workspace = m_bkProperties->workspace()->size();
    // Each size box is filled before its signals are connected; otherwise filling it would already
    // write to the working area.
    PageSizeCombo::fill(m_ui->cb_width, minimumSize, workspace.width());
    // Two signals lead to the same result: one for a chosen row, one for typed text. Choosing a
    // row can raise both, which only stores the same width twice.
    connect(m_ui->cb_width, &QComboBox::currentIndexChanged, this,
            &WebPageStandardBgPropsWidget::onWorkspaceWidthChange);
    connect(m_ui->cb_width, &QComboBox::editTextChanged, this,
            &WebPageStandardBgPropsWidget::onEditWidthChanged);
    PageSizeCombo::fill(m_ui->cb_height, minimumSize, workspace.height());
    connect(m_ui->cb_height, &QComboBox::currentIndexChanged, this,
            &WebPageStandardBgPropsWidget::onWorkspaceHeightChange);
    connect(m_ui->cb_height, &QComboBox::editTextChanged, this,
            &WebPageStandardBgPropsWidget::onEditHeightChanged);

    connect(m_ui->but_img_bg, &PickerImageWidget::image_loaded, this,
            &WebPageStandardBgPropsWidget::onBackgroundChanged);
    connect(m_ui->but_img_bg, &PickerImageWidget::new_image_has_been_loaded, this,
            &WebPageStandardBgPropsWidget::onBackgroundChanged);
    // The activated signal comes only from a choice of the user, not from setCurrentIndex().
    connect(m_ui->cbBackgroundType, &QComboBox::activated, this,
            &WebPageStandardBgPropsWidget::onBackgroundTypeActivated);
    connect(m_ui->cb_static_bg, &QCheckBox::toggled, this,
            &WebPageStandardBgPropsWidget::checkboxStaticBackgroungChanged);
    connect(m_ui->checkbox_centered, &QCheckBox::toggled, this,
            &WebPageStandardBgPropsWidget::checkboxCenteredChange);
    // Set after the connection, so if this toggles the box, the slot runs and stores the value
    // just read.
    m_ui->checkbox_centered->setChecked(m_bkProperties->workspace()->isCentered());

    connect(m_ui->but_ChooseFooterPage, &QPushButton::clicked, this,
            &WebPageStandardBgPropsWidget::chooseFooterPage);
    connect(m_ui->but_RemoveFooterPage, &QPushButton::clicked, this,
            &WebPageStandardBgPropsWidget::removeFooterPage);

    m_footerPreview = new ImagePreview(this, "footerPreview", this, SLOT(chooseFooterPage()));
    m_footerPreview->preferredSize = footerPreviewSize;
    // The form's placeholder gives way to the real preview. Deleting it also takes it out of its
    // layout, and the pointer is cleared so that nothing reaches the deleted widget.
    delete m_ui->preview_footerPage;
    m_ui->preview_footerPage = nullptr;
    m_ui->gridLayout_footer->addWidget(m_footerPreview, 1, 1, Qt::AlignTop | Qt::AlignHCenter);

    // The first state is worked out by direct calls, since no signal announces the values the form
    // opens with.
    onBackgroundChanged();
    updateFooterPreview();
    onCheckWarningMessage();
}

// Defined here, where the generated form class is complete, because the unique pointer needs the
// full type to delete it.
WebPageStandardBgPropsWidget::~WebPageStandardBgPropsWidget() = default;

ImagePreview *WebPageStandardBgPropsWidget::footerPreview() const
{
    return m_footerPreview;
}

// Puts together up to two lines, one for size and one for the static option, and hides the label
// when there are none. Without an image file there is no warning at all, even if the static option
// is on.
void WebPageStandardBgPropsWidget::onCheckWarningMessage()
{
    const QString imageFile = m_project && m_bkProperties->image()->isDefined()
                                  ? m_bkProperties->image()->projectFilePath(m_project)
                                  : QString();
    QString warning;
    if (!imageFile.isEmpty()) {
        const QSize size = QImageReader(imageFile).size();
        // Widened before multiplying: 50000 x 50000 is 2 500 000 000, which does not fit a 32-bit
        // int.
        const qint64 pixels = qint64(size.width()) * size.height();
        // An unreadable file gives an invalid size and no size warning. The limit itself is
        // allowed: 2000 x 1000 passes, 2000 x 1001 is warned about.
        if (size.isValid() && pixels > largestImagePixels)
            warning = QStringLiteral("-")
                      + tr("Size (%1 x %2 = %3) of your bg image > 2 000 000 px can cause "
                           "troubleshooting under ios devices (iphone/ipad) see doc")
                            .arg(QString::number(size.width()), QString::number(size.height()),
                                 QString::number(pixels));
        if (m_bkProperties->bgImgStatic()) {
            if (!warning.isEmpty())
                warning += QLatin1Char('\n');
            warning += QStringLiteral("-")
                       + tr("Static option may cause decrease interface reactivity in VQ and in "
                            "navigator");
        }
    }
    m_ui->label_warning_bg_image->setText(warning);
    m_ui->label_warning_bg_image->setVisible(!warning.isEmpty());
}

// Repetition has no meaning without an image, so its controls show only while the picker holds
// one.
void WebPageStandardBgPropsWidget::onBackgroundChanged()
{
    m_ui->wRepeat->setVisible(m_ui->but_img_bg->hasImage());
}

// Works on a copy of the working area: with 1000 x 800 and a chosen width of 1200, the stored size
// becomes 1200 x 800 and the centring stays as it was.
void WebPageStandardBgPropsWidget::applyWorkspaceWidth()
{
    PageSize workspace = *m_bkProperties->workspace();
    workspace.setSize(QSize(PageSizeCombo::value(m_ui->cb_width), workspace.size().height()));
    m_bkProperties->setWorkspace(workspace);
}

void WebPageStandardBgPropsWidget::applyWorkspaceHeight()
{
    PageSize workspace = *m_bkProperties->workspace();
    workspace.setSize(QSize(workspace.size().width(), PageSizeCombo::value(m_ui->cb_height)));
    m_bkProperties->setWorkspace(workspace);
}

// The text passed by the signal is ignored; PageSizeCombo::value() turns the state of the box into
// a number. The three slots below ignore their argument in the same way.
void WebPageStandardBgPropsWidget::onEditWidthChanged(const QString &)
{
    applyWorkspaceWidth();
}

void WebPageStandardBgPropsWidget::onEditHeightChanged(const QString &)
{
    applyWorkspaceHeight();
}

void WebPageStandardBgPropsWidget::onWorkspaceWidthChange(int)
{
    applyWorkspaceWidth();
}

void WebPageStandardBgPropsWidget::onWorkspaceHeightChange(int)
{
    applyWorkspaceHeight();
}

void WebPageStandardBgPropsWidget::checkboxCenteredChange(bool centered)
{
    PageSize workspace = *m_bkProperties->workspace();
    workspace.setCentered(centered);
    m_bkProperties->setWorkspace(workspace);
}

void WebPageStandardBgPropsWidget::onBackgroundTypeActivated(int index)
{
    // Reads the value stored with the row, not the row number.
    m_bkProperties->setTypeBgImg(m_ui->cbBackgroundType->itemData(index).toInt());
}

void WebPageStandardBgPropsWidget::checkboxStaticBackgroungChanged(bool on)
{
    // Stored before the warning is refreshed, because the warning reads the property.
    m_bkProperties->setBgImgStatic(on);
    onCheckWarningMessage();
}

void WebPageStandardBgPropsWidget::chooseFooterPage()
{
    // Offers masters only, with the present footer passed in; cancelling leaves the footer as it
    // is.
    GenericWebPagePickerControl chooser(this, GenericWebPagePickerControl::masterKind,
                                        m_bkProperties->pageFooter());
    if (chooser.exec() != QDialog::Accepted)
        return;
    m_bkProperties->setPageFooter(chooser.selectedKey());
    updateFooterPreview();
}

void WebPageStandardBgPropsWidget::removeFooterPage()
{
    // An empty key stands for no footer.
    m_bkProperties->setPageFooter(QString());
    updateFooterPreview();
}

void WebPageStandardBgPropsWidget::updateFooterPreview()
{
    const QString footer = m_bkProperties->pageFooter();
    if (m_footerPreview) {
        // Cleared first, so a key whose page no longer exists shows an empty picture instead of
        // the previous one.
        m_footerPreview->clear();
        WebPageData *page = footer.isEmpty() || !m_project ? nullptr : m_project->page(footer);
        if (page)
            m_footerPreview->setImage(page->snapshotFileName(), ImageTransformation());
    }
    // Depends on the key, not on the page found: a footer whose page is gone can still be removed.
    m_ui->but_RemoveFooterPage->setEnabled(!footer.isEmpty());
}
