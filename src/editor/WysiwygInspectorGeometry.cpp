/*
 * Builds the form for position, size, rotation and layer and connects it to the working copy of
 * the bound component's geometry. Position, rotation and the proportion box are registered with
 * the properties manager, which gets pointers to their fields. Width and height take their own
 * path through applySide(), because with kept proportions an edit of one also changes the other.
 * Values that come from outside are only shown, without being taken for edits.
 */
#include "editor/WysiwygInspectorGeometry.h"

#include "core/language/LanguageManager.h"
#include "editor/InspectorResources.h"
#include "editor/WysiwygModuleGeneric.h"
#include "editor/WysiwygPropertiesManager.h"
#include "editor/WysiwygScene.h"
#include "project/WysiwygDataGeneric.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedGroupButton.h"
#include "widgets/WheelSpinBox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The largest width or height a component can be given in the sheet.
constexpr int largestSide = 10000;

QSpinBox *geometrySpin(QWidget *parent, const QString &name, int maximum)
{
    auto *spin = new QSpinBox(parent);
    spin->setObjectName(name);
    spin->setFixedSize(72, 21);
    // Without keyboard tracking, typing 120 reports one change at Enter or on leaving the field,
    // not 1, 12 and 120 in turn.
    spin->setKeyboardTracking(false);
    spin->setRange(0, maximum);
    spin->setSuffix(QStringLiteral(" px"));
    spin->setAttribute(Qt::WA_MacSmallSize);
    QFont font = spin->font();
    font.setPixelSize(11);
    font.setBold(false);
    spin->setFont(font);
    return spin;
}

QGroupBox *geometryGroup(QWidget *parent, const QString &name, const QString &title)
{
    auto *group = new QGroupBox(title, parent);
    group->setObjectName(name);
    group->setFlat(true);
    // The group can shrink but not grow in height, so spare room goes to the stretch at the end of
    // the form.
    group->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    return group;
}

QLabel *geometryLabel(QWidget *parent, const QString &name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

} // namespace

WysiwygInspectorGeometry::WysiwygInspectorGeometry(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    InspectorResources::ensureLoaded();
    buildForm();
    buildRotationButtons();
    // The two boxes exist only after buildForm(), so they are connected here.
    connect(m_width, &QSpinBox::valueChanged, this, &WysiwygInspectorGeometry::onWidthChanged);
    connect(m_height, &QSpinBox::valueChanged, this, &WysiwygInspectorGeometry::onHeightChanged);
}

void WysiwygInspectorGeometry::buildForm()
{
    setObjectName(QStringLiteral("inspect_geometryClass"));
    setWindowTitle(tr("inspect_geometryClass"));
    resize(207, 321);
    setMaximumWidth(250);
    setStyleSheet(QStringLiteral("*{font-size:11px;}"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    QGroupBox *position = geometryGroup(this, QStringLiteral("groupBox"), tr("Position"));
    auto *positionLayout = new QHBoxLayout(position);
    positionLayout->setSpacing(6);
    positionLayout->setContentsMargins(10, 10, 10, 0);
    m_posX = geometrySpin(position, QStringLiteral("geo_posx"), 30000);
    m_posX->setValue(3000);
    m_posY = geometrySpin(position, QStringLiteral("geo_posy"), 30000);
    positionLayout->addWidget(geometryLabel(position, QStringLiteral("label_3"), tr("X:")));
    positionLayout->addWidget(m_posX);
    positionLayout->addWidget(geometryLabel(position, QStringLiteral("label_4"), tr("Y:")));
    positionLayout->addWidget(m_posY);
    layout->addWidget(position);
    layout->addSpacing(16);

    QGroupBox *size = geometryGroup(this, QStringLiteral("groupBox_2"), tr("Size"));
    auto *sizeLayout = new QGridLayout(size);
    sizeLayout->setHorizontalSpacing(6);
    sizeLayout->setVerticalSpacing(10);
    sizeLayout->setContentsMargins(10, 10, 10, 0);
    // The width label takes the initial of the French word when the interface is in French.
    const bool french = LanguageManager::currentLanguage() == QLatin1String("fr");
    sizeLayout->addWidget(
        geometryLabel(size, QStringLiteral("label_width"), french ? tr("L:") : tr("W:")), 0, 0);
    m_width = geometrySpin(size, QStringLiteral("geo_width"), largestSide);
    sizeLayout->addWidget(m_width, 0, 1);
    sizeLayout->addWidget(geometryLabel(size, QStringLiteral("label_height"), tr("H:")), 0, 2);
    m_height = geometrySpin(size, QStringLiteral("geo_height"), largestSide);
    sizeLayout->addWidget(m_height, 0, 3);
    m_keepRatio = new QCheckBox(tr("Keep proportion"), size);
    m_keepRatio->setObjectName(QStringLiteral("geo_cb_keep_size_ratio"));
    sizeLayout->addWidget(m_keepRatio, 1, 0, 1, 4);
    m_originalSizeBox = new QWidget(size);
    m_originalSizeBox->setObjectName(QStringLiteral("widget_bt_original_size"));
    auto *originalLayout = new QVBoxLayout(m_originalSizeBox);
    originalLayout->setSpacing(0);
    originalLayout->setContentsMargins(0, 0, 0, 0);
    m_originalSizeButton = new QPushButton(tr("Set original size"), m_originalSizeBox);
    m_originalSizeButton->setObjectName(QStringLiteral("bt_original_redim"));
    // The button starts hidden inside its box; the box is what initMapProperties() registers.
    m_originalSizeButton->hide();
    originalLayout->addWidget(m_originalSizeButton);
    sizeLayout->addWidget(m_originalSizeBox, 2, 0, 1, 4);
    layout->addWidget(size);
    layout->addSpacing(16);

    m_rotationGroup = geometryGroup(this, QStringLiteral("groupbox_rotation"), tr("Rotation"));
    m_rotationGroup->setMinimumHeight(96);
    auto *rotationLayout = new QHBoxLayout(m_rotationGroup);
    rotationLayout->setObjectName(QStringLiteral("hlRotation"));
    rotationLayout->setSpacing(6);
    rotationLayout->setContentsMargins(10, 10, 10, 0);
    m_rotation = new WheelSpinBox(m_rotationGroup);
    m_rotation->setObjectName(QStringLiteral("geo_rotation"));
    m_rotation->setMinimumSize(140, 71);
    m_rotation->applyAttribute(Qt::WA_MacSmallSize, true);
    rotationLayout->addWidget(m_rotation);
    m_rotationButtons = new StylizedGroupButton(m_rotationGroup, Qt::Horizontal);
    m_rotationButtons->setObjectName(QStringLiteral("gb_button_rotation"));
    rotationLayout->addWidget(m_rotationButtons, 0, Qt::AlignCenter);
    layout->addWidget(m_rotationGroup);
    layout->addSpacing(16);

    m_layerLabel = geometryLabel(this, QStringLiteral("label_layer"), QStringLiteral("n\u00b0"));
    m_layerLabel->setMaximumWidth(220);
    m_layerLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_layerLabel->hide();
    layout->addWidget(m_layerLabel);
    layout->addStretch();
}

void WysiwygInspectorGeometry::buildRotationButtons()
{
    auto *clockwise = new StylizedButton(m_rotationButtons);
    clockwise->setSkinFolder(QStringLiteral(":/styled_button-new"));
    auto *anticlockwise = new StylizedButton(m_rotationButtons);
    anticlockwise->setSkinFolder(QStringLiteral(":/styled_button-new"));
    connect(clockwise, &StylizedButton::clicked, this,
            &WysiwygInspectorGeometry::onRotateClockwise);
    connect(anticlockwise, &StylizedButton::clicked, this,
            &WysiwygInspectorGeometry::onRotateAnticlockwise);
    const QImage turn(QStringLiteral(":/mini_icones/mini_rotation.png"));
    clockwise->setEngravedIcon(QPixmap::fromImage(turn));
    // The same picture mirrored left to right serves for the opposite turn.
    anticlockwise->setEngravedIcon(QPixmap::fromImage(turn.mirrored(true, false)));
    // The order of adding differs from the order of creation: anticlockwise comes first.
    m_rotationButtons->addButton(anticlockwise);
    m_rotationButtons->addButton(clockwise);
}

int WysiwygInspectorGeometry::minimumSheetHeight() const
{
    return 0;
}

QString WysiwygInspectorGeometry::iconName() const
{
    return QStringLiteral("geometry.png");
}

bool WysiwygInspectorGeometry::acceptsMultipleSelection() const
{
    // Rotation and layer can be set for several components at once; setSingleSelection() disables
    // the fields that cannot.
    return true;
}

// Called by the inspector for each bound module with its working copy. The manager receives
// addresses inside that copy, so it has to outlive the binding. With several modules m_data and
// the displayed size end up being those of the last call.
void WysiwygInspectorGeometry::initMapProperties(WysiwygDataGeneric *data,
                                                 WysiwygModuleGeneric *module)
{
    m_data = data;
    WysiwygPropertiesManager *manager = propertiesManager();
    WysiwygComponentGeometricData &geo = data->geometry();
    manager->addSpinBox(m_posX, &geo.xField());
    manager->addSpinBox(m_posY, &geo.yField());
    // Width and height are only displayed; their edits reach the data through applySide().
    changeSpinBoxValue(m_width, geo.size().width());
    changeSpinBoxValue(m_height, geo.size().height());
    manager->addCheckBox(m_keepRatio, &geo.keepRatioField());
    manager->addSingleSelectionWidget(m_originalSizeBox);
    manager->addCustomValueWidget(m_rotation, &geo.rotField());
    // The group is hidden when there is no module or the module cannot turn.
    m_rotationGroup->setVisible(module && module->canRotate());
    m_layerLabel->setText(QString::number(geo.layer()));
}

// Works out the full size when one side is edited and the proportions are kept. The border does
// not scale: it is taken off both sides, the inner part is scaled to the reference and the border
// is added back. For a reference of 400 by 200, a width of 120 and a border of 10, the inner width
// of 100 gives a height of 50, so the result is 120 by 70.
QSize WysiwygInspectorGeometry::keptRatioSize(const QSize &reference, int value,
                                              Qt::Orientation edited, int border)
{
    const int inner = value - 2 * border;
    // The other side is capped at the largest size. A reference of 10 by 2000 widened to 100 would
    // need a height of 20000, but gets 10000; the edited side keeps the value typed.
    const int room = largestSide - 2 * border;
    if (edited == Qt::Horizontal) {
        const QSize scaled = reference.scaled(QSize(inner, room), Qt::KeepAspectRatio);
        return QSize(value, scaled.height() + 2 * border);
    }
    const QSize scaled = reference.scaled(QSize(room, inner), Qt::KeepAspectRatio);
    return QSize(scaled.width() + 2 * border, value);
}

// Stores an edited width or height in the working copy, derives the other side if the proportions
// are kept, and then reports the change once for both.
void WysiwygInspectorGeometry::applySide(int val, Qt::Orientation edited, int border)
{
    // Reachable only once a component is bound.
    if (!m_data)
        return;
    WysiwygComponentGeometricData &geo = m_data->geometry();
    QSize size = geo.size();
    if (edited == Qt::Horizontal)
        size.setWidth(val);
    else
        size.setHeight(val);
    if (geo.keepRatio()) {
        // The proportions come from the kept size, not from the local one, which already mixes the
        // new side with the old other side.
        size = keptRatioSize(geo.keptRatioSize(), val, edited, border);
        // The field that was not edited has to show the derived side, or it would disagree with
        // the stored size.
        if (edited == Qt::Horizontal)
            changeSpinBoxValue(m_height, size.height());
        else
            changeSpinBoxValue(m_width, size.width());
    }
    // The size must be in the copy before the manager is told of the change.
    geo.setSize(size);
    propertiesManager()->notifyPropertyChanged();
}

void WysiwygInspectorGeometry::onWidthChanged(int val)
{
    // The sheet counts no border, so the proportions apply to the whole width and height.
    applySide(val, Qt::Horizontal, 0);
}

void WysiwygInspectorGeometry::onHeightChanged(int val)
{
    applySide(val, Qt::Vertical, 0);
}

void WysiwygInspectorGeometry::onRotateClockwise()
{
    // Goes to the nearest quarter turn first and then one further: 0 gives 90, 100 gives 180, and
    // 50 also gives 180 because it rounds up to 90.
    m_rotation->setValue(qRound(m_rotation->value() / 90.0) * 90 + 90);
}

void WysiwygInspectorGeometry::onRotateAnticlockwise()
{
    // The same rounding, one quarter back: 100 gives 0, and 0 asks for -90, which is left to the
    // wheel to handle.
    m_rotation->setValue(qRound(m_rotation->value() / 90.0) * 90 - 90);
}

// Asks for one layer number, from -1 to 25, and gives it to all bound components. The dialog
// starts from the layer of m_data, which with several components is that of the last one bound.
void WysiwygInspectorGeometry::onChangelayer()
{
    if (!m_data)
        return;
    bool ok = false;
    const int layer = QInputDialog::getInt(this, tr("Layer number"), QString(),
                                           m_data->geometry().layer(), -1, 25, 1, &ok);
    // Cancelling leaves the copies and the label unchanged.
    if (!ok)
        return;
    // Writing to every copy before the single notification makes it one change for the whole
    // selection.
    const QList<WysiwygModuleGeneric *> modules = propertiesManager()->boundModules();
    for (WysiwygModuleGeneric *module : modules) {
        if (WysiwygDataGeneric *copy = module->getDataSnapshot())
            copy->geometry().setLayer(layer);
    }
    WysiwygScene *s = scene();
    // The flag has to be up while the change is reported and down again straight after, or later
    // changes would still count as layer changes.
    if (s)
        s->setLayerChangeInProgress(true);
    propertiesManager()->notifyPropertyChanged();
    if (s)
        s->setLayerChangeInProgress(false);
    m_layerLabel->setText(QString::number(layer));
}

// One position or size cannot stand for several components, so these fields and the proportion box
// are enabled for a single one only. Rotation stays available.
void WysiwygInspectorGeometry::setSingleSelection(bool single)
{
    for (QSpinBox *spin : {m_posX, m_posY, m_width, m_height})
        enableSpinBox(spin, single);
    m_keepRatio->setEnabled(single);
}

// Shows a geometry handed in from outside the sheet. Only the fields change; the working copy is
// not written here.
void WysiwygInspectorGeometry::showGeometry(const WysiwygComponentGeometricData &geo)
{
    changeSpinBoxValue(m_posX, geo.pos().x());
    changeSpinBoxValue(m_posY, geo.pos().y());
    changeSpinBoxValue(m_width, geo.size().width());
    changeSpinBoxValue(m_height, geo.size().height());
    // Without the blocker, setting the wheel would emit its change signal and pass for an edit by
    // the user.
    const QSignalBlocker blocker(m_rotation);
    m_rotation->setValue(geo.rot());
}
