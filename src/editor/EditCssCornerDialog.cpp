/*
 * Edits the four corner radii of the bound modules in a small popup tied to a combo box of the
 * inspector sheet. The combo's entries carry text such as "8" or "1;2;3;4". The constructor splits
 * the current text into four boxes, and each choice in a box goes through applyValues(), which
 * updates the combo and then the modules' data. The static helpers fill and update that combo and
 * need no popup. The lines between the boxes are painted by the event filter.
 */
#include "editor/EditCssCornerDialog.h"

#include "editor/WysiwygInspectorSheet.h"
#include "editor/WysiwygModuleGeneric.h"
#include "editor/WysiwygPropertiesManager.h"
#include "project/TlvxDataGeneric.h"
#include "widgets/QvEventFilter.h"
#include "widgets/StylizedButtonV2.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QScreen>

namespace {

const char separatorPath[] = ":/inspectors/separator.png";
const char inspectorBackground[] = "#2b2f2e";

QStringList splitRadii(const QString &data)
{
    // Empty parts are kept, so even an empty string gives one part and first() on the result is
    // valid.
    return data.split(QLatin1Char(';'), Qt::KeepEmptyParts);
}

// Puts a radius that is no preset among the presets of a corner's combo box, in order, so that
// showing a stored value never replaces it with another.
int selectRadius(QComboBox *combo, int radius)
{
    int index = combo->findData(radius);
    if (index < 0) {
        // For 12 the search stops at 15, so the entry goes to index 11, right after 0 to 10; a
        // radius above 190 goes to the end.
        index = 0;
        while (index < combo->count() && combo->itemData(index).toInt() < radius)
            ++index;
        combo->insertItem(index, QString::number(radius), radius);
    }
    combo->setCurrentIndex(index);
    return index;
}

QFrame *newLine(QWidget *parent, const char *name, QFrame::Shape shape)
{
    auto *line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

// Gives 33 values from 0 to 190 in rising order; selectRadius() relies on that order to place an
// extra value.
QList<int> EditCssCornerDialog::cornerPresets()
{
    QList<int> presets;
    for (int n = 0; n <= 10; ++n)
        presets << n;
    for (int n = 15; n <= 50; n += 5)
        presets << n;
    for (int n = 60; n <= 190; n += 10)
        presets << n;
    return presets;
}

// The data is text, not a number, because a custom entry holds four radii and the lookups compare
// strings.
void EditCssCornerDialog::fillCornerComboBox(QComboBox *combo)
{
    for (int preset : cornerPresets())
        combo->addItem(QString::number(preset), QString::number(preset));
}

// A custom entry is known by its several parts and is looked for in last place only, where
// updateCornerComboBox() appends it.
void EditCssCornerDialog::removeCustomCornerEntry(QComboBox *combo)
{
    const int last = combo->count() - 1;
    if (last >= 0 && splitRadii(combo->itemData(last).toString()).size() > 1)
        combo->removeItem(last);
}

void EditCssCornerDialog::updateCornerComboBox(QComboBox *combo, const QList<int> &radii)
{
    removeCustomCornerEntry(combo);
    QList<int> custom = radii;
    // Any count but four is read as one radius for all corners, and an empty list as 0. So {12},
    // which is no preset, becomes the entry "12, 12, 12, 12" with the data "12;12;12;12". Four
    // radii become a custom entry even when they are equal.
    if (radii.size() != 4) {
        const int radius = radii.value(0, 0);
        const int index = combo->findData(QString::number(radius), Qt::UserRole,
                                          Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0) {
            combo->setCurrentIndex(index);
            return;
        }
        // A radius that is no preset would otherwise show the previously bound value.
        custom = QList<int>(4, radius);
    }
    QStringList numbers;
    for (int radius : custom)
        numbers << QString::number(radius);
    combo->addItem(numbers.join(QLatin1String(", ")), numbers.join(QLatin1Char(';')));
    combo->setCurrentIndex(combo->count() - 1);
}

void EditCssCornerDialog::applyComboChoice(WysiwygInspectorSheet *sheet, WysiwygDataGeneric *data,
                                           QComboBox *combo, int index)
{
    if (!data)
        return;
    const QStringList parts = splitRadii(combo->itemData(index).toString());
    QList<int> radii;
    // One part or four are accepted; any other count leaves the list empty, and it is still handed
    // on.
    if (parts.size() == 1 || parts.size() == 4) {
        for (const QString &part : parts)
            radii << part.toInt();
    }
    applyRadii(sheet, radii);
}

void EditCssCornerDialog::applyRadii(WysiwygInspectorSheet *sheet, const QList<int> &radii)
{
    const QList<WysiwygModuleGeneric *> modules = sheet->propertiesManager()->boundModules();
    for (WysiwygModuleGeneric *module : modules) {
        // The cast gives null for a module whose data is of another type, and that module is
        // skipped. The sheet is told once, after the loop.
        if (auto *copy = dynamic_cast<TlvxDataGeneric *>(module->getDataSnapshot()))
            copy->background().setCornerSizes(radii);
    }
    sheet->notifyPropertyChanged();
}

EditCssCornerDialog *EditCssCornerDialog::popup(WysiwygInspectorSheet *sheet, QComboBox *combo,
                                                QWidget *anchor)
{
    auto *dialog = new EditCssCornerDialog(sheet, sheet, combo);
    // The popup deletes itself when closed, so the returned pointer must not be used after that.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (anchor) {
        const QRect global(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
        QScreen *screen = anchor->screen();
        dialog->move(placePopupBelow(dialog->size(), global,
                                     screen ? screen->availableGeometry() : QRect()));
    }
    dialog->show();
    return dialog;
}

QPoint EditCssCornerDialog::placePopupBelow(const QSize &size, const QRect &anchor,
                                            const QRect &available)
{
    // The top overlaps the anchor's last row. An anchor at y 200, 20 high, puts a popup 100 high
    // at y 219 with its last row at 318; if the screen ends at 300, the last row moves to 200 and
    // the top to 101.
    QRect placed(anchor.topLeft() + QPoint(0, anchor.height() - 1), size);
    if (available.isValid()) {
        if (placed.bottom() > available.bottom())
            placed.moveBottom(anchor.top());
        if (placed.right() > available.right())
            placed.moveRight(available.right());
    }
    return placed.topLeft();
}

EditCssCornerDialog::EditCssCornerDialog(QWidget *parent, WysiwygInspectorSheet *sheet,
                                         QComboBox *cbCorner)
    : QFrame(parent, Qt::Popup)
    , m_sheet(sheet)
    , m_cbCorner(cbCorner)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    const QString current = cbCorner->currentData().toString();
    buildForm();

    QStringList parts = splitRadii(current);
    const int first = parts.first().toInt();
    // Missing corners take the first value, so "8" fills all four boxes with 8.
    while (parts.size() < 4)
        parts << QString::number(first);
    for (int corner = 0; corner < 4; ++corner) {
        selectRadius(m_corners.at(corner), parts.at(corner).toInt());
        // This signal comes from a user's choice only, so the selection made above writes nothing
        // back.
        connect(m_corners.at(corner), &QComboBox::activated, this,
                &EditCssCornerDialog::onValueChanged);
        QvEventFilter::instance()->filterWheelEvents(m_corners.at(corner));
    }
    setFixedSize(size());
}

void EditCssCornerDialog::buildForm()
{
    setObjectName(QStringLiteral("EditCssCornerDialog"));
    resize(170, 100);
    const QColor background{QString::fromLatin1(inspectorBackground)};
    QPalette pal = palette();
    pal.setBrush(QPalette::All, backgroundRole(), background);
    setPalette(pal);
    setStyleSheet(
        QStringLiteral("*{font-size:11px}\nQFrame#EditCssCornerDialog {background-color:%1;}")
            .arg(background.name()));

    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(6);
    grid->setContentsMargins(16, 0, 16, 16);
    for (int corner = 1; corner <= 4; ++corner) {
        auto *combo = new QComboBox(this);
        combo->setObjectName(QStringLiteral("cb_corner_%1").arg(corner));
        combo->setMaximumWidth(60);
        // Here the data is a number, as selectRadius() expects, unlike the text in the sheet's
        // combo.
        for (int preset : cornerPresets())
            combo->addItem(QString::number(preset), preset);
        m_corners << combo;
    }
    // The boxes run clockwise from the top left, so index 2 is bottom right and index 3 bottom
    // left.
    grid->addWidget(m_corners.at(0), 0, 0);
    grid->addWidget(newLine(this, "line3", QFrame::HLine), 0, 1);
    grid->addWidget(m_corners.at(1), 0, 2);
    grid->addWidget(newLine(this, "line1", QFrame::VLine), 1, 0);
    grid->addWidget(newLine(this, "line2", QFrame::VLine), 1, 2);
    grid->addWidget(m_corners.at(3), 2, 0);
    grid->addWidget(newLine(this, "line4", QFrame::HLine), 2, 1);
    grid->addWidget(m_corners.at(2), 2, 2);
    for (const char *name : {"line1", "line2", "line3", "line4"})
        findChild<QFrame *>(QLatin1String(name))->installEventFilter(this);

    auto *strip = new QWidget(this);
    auto *stripLayout = new QHBoxLayout(strip);
    stripLayout->setContentsMargins(3, 3, 3, 3);
    stripLayout->setSpacing(0);
    stripLayout->addStretch();
    auto *close = new StylizedButtonV2(strip);
    close->setObjectName(QStringLiteral("bt_close"));
    close->setTheme(QStringLiteral(":/inspectors/theme-button-close"));
    close->setToolTip(QCoreApplication::translate("QDialogButtonBox", "Close"));
    stripLayout->addWidget(close);
    grid->setMenuBar(strip);
    connect(close, &StylizedButtonV2::clicked, this, &EditCssCornerDialog::reject);
}

QStringList EditCssCornerDialog::cornerValues() const
{
    QStringList values;
    for (const QComboBox *combo : m_corners)
        values << QString::number(combo->currentData().toInt());
    // Four equal values shrink to one, so 8, 8, 8, 8 can match the preset 8 in the sheet's combo.
    if (values.count(values.first()) == 4)
        return {values.first()};
    return values;
}

void EditCssCornerDialog::applyValues()
{
    const QStringList values = cornerValues();
    QList<int> radii;
    for (const QString &value : values)
        radii << value.toInt();
    if (radii.size() == 1) {
        const int index = m_cbCorner->findData(values.first(), Qt::UserRole,
                                               Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0)
            m_cbCorner->setCurrentIndex(index);
        else
            updateCornerComboBox(m_cbCorner, radii);
    } else {
        updateCornerComboBox(m_cbCorner, radii);
    }
    applyRadii(m_sheet, radii);
}

void EditCssCornerDialog::accept()
{
    applyValues();
    close();
}

// Closes without undoing: choices were already applied by onValueChanged().
void EditCssCornerDialog::reject()
{
    close();
}

void EditCssCornerDialog::onValueChanged(int)
{
    applyValues();
}

QPixmap EditCssCornerDialog::pixmap() const
{
    const QString path = QLatin1String(separatorPath);
    QPixmap image;
    // The cache may drop an entry, so a miss loads the picture again; after a failed insert the
    // picture is still returned.
    if (QPixmapCache::find(path, &image))
        return image;
    image.load(path);
    if (!QPixmapCache::insert(path, image))
        qWarning() << "QPixmap EditCssCornerDialog::pixmap() const"
                   << "Can't cache pixmap" << path;
    return image;
}

bool EditCssCornerDialog::eventFilter(QObject *watched, QEvent *event)
{
    auto *line = qobject_cast<QFrame *>(watched);
    // Only paint events of the lines are taken over; returning true below keeps the frame from
    // drawing itself.
    if (event->type() != QEvent::Paint || !line
        || (line->frameShape() != QFrame::HLine && line->frameShape() != QFrame::VLine))
        return QFrame::eventFilter(watched, event);
    const QString name = line->objectName();
    // One picture serves all sides, turned clockwise: top 0, right -270 (the same as 90), bottom
    // 180, left -90 degrees.
    int rotation = 0;
    if (name == QLatin1String("line4"))
        rotation = 180;
    else if (name == QLatin1String("line1"))
        rotation = -90;
    else if (name == QLatin1String("line2"))
        rotation = -270;
    const QPixmap tile
        = pixmap().transformed(QTransform().rotate(rotation), Qt::FastTransformation);
    QPainter painter(line);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(line->rect(), palette().color(backgroundRole()));
    QRect band;
    if (line->frameShape() == QFrame::HLine)
        band = QRect(0, (line->height() - 1) / 2, line->width(), 2);
    else
        band = QRect((line->width() - 1) / 2, 0, 2, line->height());
    painter.drawTiledPixmap(band, tile, QPoint(0, 0));
    return true;
}
