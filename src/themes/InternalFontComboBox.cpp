/*
 * Fills a combo box with font families in three groups and translates between its current index
 * and a QFont. The family under Qt::UserRole is the key in both directions, so each added item
 * must carry it.
 */
#include "themes/InternalFontComboBox.h"

#include "project/TextStyle.h"
#include "themes/WebFontCatalog.h"

#include <QIcon>
#include <QSet>

static void initWebFontResources()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, so this function stays outside the
    // unnamed one below.
    Q_INIT_RESOURCE(webfonts);
}

namespace {

QSet<QString> lowerCased(const QStringList &names)
{
    QSet<QString> result;
    for (const QString &name : names)
        result.insert(name.toLower());
    return result;
}

} // namespace

InternalFontComboBox::InternalFontComboBox(QWidget *parent)
    : QComboBox(parent)
{
    static const bool resourcesLoaded = (initWebFontResources(), true);
    Q_UNUSED(resourcesLoaded);
    // A typed name that no item has selects nothing: an item without family would blank the
    // family of whatever the box is bound to.
    setInsertPolicy(QComboBox::NoInsert);
    // Filling comes before the connection: the first item added becomes current, and listeners
    // should not receive that as a choice of font.
    fill();
    setMaxVisibleItems(20);
    connect(this, &QComboBox::currentIndexChanged, this,
            &InternalFontComboBox::_q_currentIndexChanged);
}

void InternalFontComboBox::fill()
{
    const QStringList installed = TextStyle::fontFamilies();
    const QStringList catalog = WebFontCatalog::googleFamilies();
    const QStringList webSafe = WebFontCatalog::webSafeFamilies();
    const QSet<QString> catalogSet(catalog.cbegin(), catalog.cend());
    const QSet<QString> offered = lowerCased(catalog) + lowerCased(webSafe);

    for (const QString &family : webSafe)
        addItem(family, family);
    const QIcon icon(webFontIconPath());
    for (const QString &family : installed) {
        if (catalogSet.contains(family)) {
            addItem(icon, family, family);
            setItemData(count() - 1, family, Qt::ToolTipRole);
        }
    }
    // The comparison ignores case, so an installed "arial" is not listed again beside a web-safe
    // "Arial".
    for (const QString &family : installed) {
        if (!offered.contains(family.toLower())) {
            addItem(family, family);
            setItemData(count() - 1, family, Qt::ToolTipRole);
        }
    }
}

QFont InternalFontComboBox::currentFont() const
{
    return fontAt(currentIndex());
}

QFont InternalFontComboBox::fontAt(int index) const
{
    // The -1 values leave size and weight unset, so the font specifies a family only.
    return QFont(itemData(index, Qt::UserRole).toString(), -1, -1, false);
}

void InternalFontComboBox::setCurrentFont(const QFont &font)
{
    const QString family = TextStyle::baseFamilyName(font.family());
    // Without a match findData() gives -1, which clears the selection.
    setCurrentIndex(findData(family, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void InternalFontComboBox::_q_currentIndexChanged(int index)
{
    emit currentFontChanged(fontAt(index));
}
