/*
 * Builds a text-only sheet from the strings a derived constructor passes in; binding a block to it
 * changes nothing.
 */
#include "shop/prestashop/blocks/editor/GeneralPrestaShopBlockInspector.h"

#include "ui_GeneralPrestaShopBlockInspector.h"

#include <QCoreApplication>

GeneralPrestaShopBlockInspector::GeneralPrestaShopBlockInspector(QWidget *parent,
                                                                 const char *className,
                                                                 const char *text,
                                                                 const QString &iconName)
    : WysiwygInspectorSheet(parent)
    , ui(std::make_unique<Ui::GeneralPrestaShopBlockInspector>())
    , m_iconName(iconName)
{
    setObjectName(QString::fromLatin1(className));
    ui->setupUi(this);
    setWindowTitle(QCoreApplication::translate(className, className));
    // The lookup works only if className equals the context in the derived class's
    // QT_TRANSLATE_NOOP; otherwise the label shows the source text.
    ui->label->setText(QCoreApplication::translate(className, text));
}

// Defaulted here, where the Ui type is complete, because unique_ptr must be able to delete it.
GeneralPrestaShopBlockInspector::~GeneralPrestaShopBlockInspector() = default;

void GeneralPrestaShopBlockInspector::initMapProperties(WysiwygDataGeneric *,
                                                        WysiwygModuleGeneric *)
{}

QString GeneralPrestaShopBlockInspector::text() const
{
    return ui->label->text();
}
