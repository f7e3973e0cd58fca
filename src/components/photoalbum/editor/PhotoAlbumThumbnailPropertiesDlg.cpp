#include "components/photoalbum/editor/PhotoAlbumThumbnailPropertiesDlg.h"

#include "components/photoalbum/editor/CropZoneItem.h"
#include "components/photoalbum/editor/PhotoAlbumImageListItem.h"
#include "core/language/LanguageManager.h"
#include "core/util/ImageUtil.h"
#include "editor/InspectorResources.h"
#include "editor/TlvxLinkDialog.h"
#include "project/WebProject.h"
#include "widgets/GUI_WidgetUtils.h"
#include "widgets/StylizedButton.h"

#include "ui_PhotoAlbumThumbnailPropertiesDlg.h"

#include <QGraphicsPixmapItem>
#include <QPainter>
#include <QTimer>
#include <QTransform>

namespace {

// The link options of the photo's link dialog.
constexpr int photoLinkOptions = 0x2d;

QString imagesFolder()
{
    const WebProject *project = WebProject::currentProject();
    return project ? project->projectContext().imagesPath() : QString();
}

} // namespace

PhotoAlbumThumbnailPropertiesDlg::PhotoAlbumThumbnailPropertiesDlg(QWidget *parent,
                                                                   const QString &langCode,
                                                                   QListWidget *list)
    : QDialog(parent)
    , ui(std::make_unique<Ui::PhotoAlbumThumbnailPropertiesDlgClass>())
    , m_list(list)
{
    InspectorResources::ensureLoaded();
    ui->setupUi(this);
    GUI_WidgetUtils::setFontSize(ui->cb_customize_img_tooltip, 11, false);

    m_currentLang = langCode;
    m_langSelector = ui->cb_language;
    m_langSelector->setCurrentLanguage(langCode);
    connect(m_langSelector, &ComboBoxLanguages::langChanged, this,
            &PhotoAlbumThumbnailPropertiesDlg::onLangChanged);

    ui->graphicsView->setScene(&m_scene);
    ui->graphicsView->setCursor(Qt::ArrowCursor);

    ui->cb_crop_size->addItem(QIcon(), tr("Choose a new format"), -1);
    for (int percent : {20, 40, 60, 80, 100})
        ui->cb_crop_size->addItem(QIcon(), QStringLiteral("%1%").arg(percent), percent);
    ui->cb_crop_size->attachValue(&m_cropSizeChoice, this, SLOT(onPercentCropSizeChanged()));

    m_cropZone = new CropZoneItem(&m_scene);
    m_cropZone->setZValue(10);
    m_pixmapItem = m_scene.addPixmap(QPixmap());
    m_pixmapItem->setCursor(Qt::ArrowCursor);
    m_pixmapItem->setZValue(0);

    connect(ui->bt_reset_crop_size, &QPushButton::clicked, this,
            &PhotoAlbumThumbnailPropertiesDlg::onResetCropSize);

    auto *clockwise = new StylizedButton(this);
    clockwise->setToolTip(tr("Rotate clockwise"));
    connect(clockwise, &StylizedButton::clicked, this,
            &PhotoAlbumThumbnailPropertiesDlg::rotateClockwise);
    auto *anticlockwise = new StylizedButton(this);
    anticlockwise->setToolTip(tr("Rotate anticlockwise"));
    connect(anticlockwise, &StylizedButton::clicked, this,
            &PhotoAlbumThumbnailPropertiesDlg::rotateAntiClockwise);
    const QImage rotation(QStringLiteral(":/mini_icones/mini_rotation.png"));
    clockwise->setEngravedIcon(QPixmap::fromImage(rotation));
    anticlockwise->setEngravedIcon(QPixmap::fromImage(rotation.mirrored(true, false)));
    ui->grp_button_thumbnail->addButton(anticlockwise);
    ui->grp_button_thumbnail->addButton(clockwise);

    connect(ui->bt_previous, &QPushButton::clicked, this,
            &PhotoAlbumThumbnailPropertiesDlg::onPrevious);
    connect(ui->bt_next, &QPushButton::clicked, this, &PhotoAlbumThumbnailPropertiesDlg::onNext);

    // The toolkit's own translation of the standard button text.
    ui->bt_reset_crop_size->setText(LanguageManager::translate("QPlatformTheme", "Reset"));

    // The picture's view gets its laid-out size now: the first photo's crop square is measured
    // in it before the dialog is shown.
    ui->pictureArea->layout()->activate();
    loadCurrentImage();
}

PhotoAlbumThumbnailPropertiesDlg::~PhotoAlbumThumbnailPropertiesDlg() = default;

void PhotoAlbumThumbnailPropertiesDlg::accept()
{
    writeBack();
    QDialog::accept();
}

bool PhotoAlbumThumbnailPropertiesDlg::loadCurrentImage()
{
    auto *item = dynamic_cast<PhotoAlbumImageListItem *>(m_list ? m_list->currentItem() : nullptr);
    if (!item)
        return false;
    m_image = item->image();
    showTexts(m_currentLang);

    QSize fileSize;
    m_picture
        = ImageUtil::loadPixmap(imagesFolder() + m_image.imgName(), QSize(300, 300), &fileSize);
    m_fileWidth = fileSize.width();
    m_fileHeight = fileSize.height();

    ui->cb_customize_img_tooltip->attachValue(&m_image.hasCustomTooltipField());

    const QRectF crop = m_image.thumbnailCrop();
    if (crop.width() <= 0 || crop.height() <= 0) {
        refreshCroppingZone();
        applyCropPercent(100);
        storeCrop();
    }
    showLinkDescription();
    // Laid out again at the view's final size once the dialog is shown.
    QTimer::singleShot(0, this, &PhotoAlbumThumbnailPropertiesDlg::updatePreview);
    updateNavigation();
    return true;
}

void PhotoAlbumThumbnailPropertiesDlg::showLinkDescription()
{
    ui->lLink->setText(m_image.link().description(WebProject::currentProject(), false));
}

QSizeF PhotoAlbumThumbnailPropertiesDlg::pictureSize() const
{
    return m_pixmapItem->boundingRect().size();
}

void PhotoAlbumThumbnailPropertiesDlg::refreshCroppingZone()
{
    const int rotation = m_image.thumbnailRotation();
    QPixmap picture = m_picture;
    if (rotation != 0 && !picture.isNull())
        picture = picture.transformed(QTransform().rotate(rotation), Qt::SmoothTransformation);

    QSizeF fitted(m_fileWidth, m_fileHeight);
    if (rotation == 90 || rotation == 270)
        fitted.transpose();
    const QWidget *view = ui->graphicsView;
    fitted.scale(QSizeF(view->width() - 10, view->height() - 10), Qt::KeepAspectRatio);

    QPixmap bright;
    if (!picture.isNull() && !fitted.isEmpty())
        bright = picture.scaled(fitted.toSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPixmap dark = bright;
    if (!dark.isNull()) {
        QPainter painter(&dark);
        painter.fillRect(dark.rect(), QColor(0, 0, 0, 70));
    }
    m_pixmapItem->setPixmap(dark);
    m_scene.setSceneRect(0, 0, int(qMax(0.0, fitted.width())), int(qMax(0.0, fitted.height())));

    const QSizeF size = pictureSize();
    const QRectF crop = m_image.thumbnailCrop();
    m_cropZone->setPixmap(bright);
    m_cropZone->setGeometry(QRectF(crop.x() * size.width() / 100, crop.y() * size.height() / 100,
                                   crop.width() * size.width() / 100,
                                   crop.height() * size.height() / 100));
}

void PhotoAlbumThumbnailPropertiesDlg::updatePreview()
{
    refreshCroppingZone();
}

void PhotoAlbumThumbnailPropertiesDlg::applyCropPercent(int percent)
{
    const QSizeF size = pictureSize();
    // A photo that could not be read has nothing to measure the square against.
    if (size.width() <= 0 || size.height() <= 0)
        return;
    const double side = percent * qMin(size.width(), size.height()) / 100 - 2;
    m_cropZone->setGeometry(
        QRectF((size.width() - side) / 2, (size.height() - side) / 2, side, side));
    ui->cb_crop_size->setCurrentIndex(0);
}

void PhotoAlbumThumbnailPropertiesDlg::storeCrop()
{
    const QSizeF size = pictureSize();
    // Without a picture the stored crop stays as it is.
    if (size.width() <= 0 || size.height() <= 0)
        return;
    const QRectF zone = m_cropZone->geometry();
    m_image.setThumbnailCrop(QRectF(100 * zone.x() / size.width(), 100 * zone.y() / size.height(),
                                    100 * zone.width() / size.width(),
                                    100 * zone.height() / size.height()));
}

void PhotoAlbumThumbnailPropertiesDlg::onResetCropSize()
{
    applyCropPercent(100);
}

void PhotoAlbumThumbnailPropertiesDlg::onPercentCropSizeChanged()
{
    if (m_cropSizeChoice > 0)
        applyCropPercent(m_cropSizeChoice);
}

void PhotoAlbumThumbnailPropertiesDlg::rotate(int angle)
{
    m_image.rotate(angle);
    refreshCroppingZone();
    applyCropPercent(100);
}

void PhotoAlbumThumbnailPropertiesDlg::rotateAntiClockwise()
{
    rotate(90);
}

void PhotoAlbumThumbnailPropertiesDlg::rotateClockwise()
{
    rotate(-90);
}

void PhotoAlbumThumbnailPropertiesDlg::onLangChanged(const QString &code)
{
    storeTexts(m_currentLang);
    m_currentLang = code;
    showTexts(code);
}

void PhotoAlbumThumbnailPropertiesDlg::storeTexts(const QString &code)
{
    PhotoAlbumImageLanguageData texts = m_image.languageData(code);
    texts.setDescription(ui->edit_description->toPlainText());
    texts.setTooltip(ui->edit_tooltip->toPlainText());
    m_image.setLanguageData(code, texts);
}

void PhotoAlbumThumbnailPropertiesDlg::showTexts(const QString &code)
{
    const PhotoAlbumImageLanguageData texts = m_image.languageData(code);
    ui->edit_description->setPlainText(texts.description());
    ui->edit_tooltip->setPlainText(texts.tooltip());
}

void PhotoAlbumThumbnailPropertiesDlg::on_pbLinkEdit_clicked()
{
    TlvxLinkDialog dialog(this, m_image.link(), photoLinkOptions, nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_image.link() = dialog.link();
    showLinkDescription();
}

void PhotoAlbumThumbnailPropertiesDlg::writeBack()
{
    auto *item = dynamic_cast<PhotoAlbumImageListItem *>(m_list ? m_list->currentItem() : nullptr);
    if (!item)
        return;
    storeCrop();
    storeTexts(m_currentLang);
    item->image() = m_image;
}

void PhotoAlbumThumbnailPropertiesDlg::goToRow(int row)
{
    if (!m_list || row < 0 || row >= m_list->count())
        return;
    writeBack();
    m_list->setCurrentRow(row);
    loadCurrentImage();
}

void PhotoAlbumThumbnailPropertiesDlg::onNext()
{
    if (m_list)
        goToRow(m_list->currentRow() + 1);
}

void PhotoAlbumThumbnailPropertiesDlg::onPrevious()
{
    if (m_list)
        goToRow(m_list->currentRow() - 1);
}

void PhotoAlbumThumbnailPropertiesDlg::updateNavigation()
{
    const int row = m_list ? m_list->currentRow() : -1;
    ui->bt_previous->setEnabled(row > 0);
    ui->bt_next->setEnabled(m_list && row < m_list->count() - 1);
}
