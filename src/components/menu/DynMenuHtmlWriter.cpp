#include "components/menu/DynMenuHtmlWriter.h"

#include "components/menu/TlvxDataDynMenu.h"
#include "components/menu/TlvxLanguageDataDynMenu.h"
#include "core/util/HtmlUtil.h"
#include "project/HTMLElementTemplateContext.h"

#include <algorithm>

namespace {

// Horizontal padding of items aligned left or right.
const int sidePadding = 2;

QString cssColorOf(const TlvxColor &color)
{
    return HtmlUtil::cssColor(color.toQColor());
}

// A string value of the configuration, appended to it: backslash, double quote and control
// characters escaped as JSON reads them, and every double quote, those around the value among
// them, written as two apostrophes.
void appendJsonText(QString &out, QStringView text)
{
    static const char hex[] = "0123456789abcdef";
    out += QLatin1String("''");
    for (const QChar c : text) {
        if (c == QLatin1Char('\\')) {
            out += QLatin1String("\\\\");
        } else if (c == QLatin1Char('"')) {
            out += QLatin1String("\\''");
        } else if (c.unicode() < 0x20) {
            out += QLatin1String("\\u00");
            out += QLatin1Char(hex[c.unicode() >> 4]);
            out += QLatin1Char(hex[c.unicode() & 0xF]);
        } else {
            out += c;
        }
    }
    out += QLatin1String("''");
}

// The configuration object, member by member.
class ConfigurationText
{
public:
    ConfigurationText() { m_text.reserve(768); }
    void add(QLatin1String name, const QString &value)
    {
        key(name);
        appendJsonText(m_text, value);
    }
    void add(QLatin1String name, bool value)
    {
        key(name);
        m_text += value ? QLatin1String("true") : QLatin1String("false");
    }
    void add(QLatin1String name, int value)
    {
        key(name);
        HtmlUtil::appendNumber(m_text, value);
    }
    QString text() const
    {
        QString text;
        text.reserve(m_text.size() + 2);
        text += QLatin1Char('{');
        text += m_text;
        text += QLatin1Char('}');
        return text;
    }

private:
    void key(QLatin1String name)
    {
        if (!m_text.isEmpty())
            m_text += QLatin1Char(',');
        m_text += QLatin1String("''");
        m_text += name;
        m_text += QLatin1String("'':");
    }

    QString m_text;
};

} // namespace

DynMenuHtmlWriter::DynMenuHtmlWriter(TlvxDataDynMenu &menu, HTMLElementTemplateContext *ctx)
    : m_menu(menu)
    , m_ctx(ctx)
    , m_languageData(menu.languageData(ctx ? ctx->language() : QString()))
    , m_tree(menu.menuTree())
{
    m_tree.applyLanguageData(m_languageData);
    const QRect rect = menu.geometryRect();
    m_width = rect.width();
    m_height = rect.height();
    m_visibleIndex = m_languageData ? m_languageData->indexVisibleTopMenu() : -1;
    m_hiddenItemsExist = int(m_tree.childs().size()) - 1 > m_visibleIndex;
    const DynMenuDesign &design = menu.design();
    m_rootText = design.rootStyle().textStyle();
    m_subText = design.submenuStyle().textStyle();
    if (design.rootStyle().overStyle().isEnabled()) {
        m_rootOver = design.rootStyle().overStyle();
    } else {
        m_rootOver.setTextColor(m_rootText.color());
        TlvxColor transparent;
        transparent.setColor(Qt::transparent);
        m_rootOver.setBackgroundColor(transparent);
        m_rootOver.setUnderline(m_rootText.isUnderlined());
    }
    if (design.submenuStyle().overStyle().isEnabled()) {
        m_subOver = design.submenuStyle().overStyle();
    } else {
        m_subOver.setTextColor(m_subText.color());
        m_subOver.setBackgroundColor(m_subText.backgroundColor());
        m_subOver.setUnderline(m_subText.isUnderlined());
    }
    const bool editor = ctx && ctx->isEditorRendering();
    m_rootCss = m_rootText.toCss(editor);
    m_alignment = m_rootText.alignmentName();
    const QColor separator = design.colorSeparator().toQColor();
    m_separatorVisible = separator.alpha() > 0;
    m_separatorColor = HtmlUtil::cssColor(separator);
}

QString DynMenuHtmlWriter::html() const
{
    if (!m_ctx || !m_languageData)
        return QString();
    // A menu's elements take a few thousand characters: grown once, not item by item.
    QString html;
    html.reserve(4096);
    appendContainerOpening(html);
    if (m_menu.design().isVertical())
        appendVerticalItems(html);
    else if (m_menu.design().isHorizontal())
        appendHorizontalItems(html);
    html += QLatin1String("</div>");
    return html;
}

QString DynMenuHtmlWriter::configuration() const
{
    const DynMenuDesign &design = m_menu.design();
    const bool editor = m_ctx && m_ctx->isEditorRendering();
    ConfigurationText config;
    config.add(QLatin1String("root_col_text_over"), cssColorOf(m_rootOver.textColor()));
    config.add(QLatin1String("root_col_border"), cssColorOf(design.mainMenuBorderColor()));
    config.add(QLatin1String("root_col_bg_over"), cssColorOf(m_rootOver.backgroundColor()));
    config.add(QLatin1String("root_text_u_over"), m_rootOver.isUnderline());
    config.add(QLatin1String("sub_col_border"), cssColorOf(design.subMenuBorderColor()));
    config.add(QLatin1String("sub_col_bg"), cssColorOf(design.gradientBgSubMenu().col1()));
    config.add(QLatin1String("sub_style_text"), m_subText.toCss(editor));
    config.add(QLatin1String("sub_align_text"), m_subText.alignmentName());
    config.add(QLatin1String("sub_menu_shadow"), design.subMenuHasShadow());
    config.add(QLatin1String("sub_menu_corner"), design.subMenuCornerSize());
    config.add(QLatin1String("sub_col_text"), cssColorOf(m_subText.color()));
    config.add(QLatin1String("sub_col_text_over"), cssColorOf(m_subOver.textColor()));
    config.add(QLatin1String("sub_col_bg_over"), cssColorOf(m_subOver.backgroundColor()));
    config.add(QLatin1String("sub_text_u"), m_subText.isUnderlined());
    config.add(QLatin1String("sub_text_u_over"), m_subOver.isUnderline());
    config.add(QLatin1String("sub_corner"), design.subMenuCornerSize());
    config.add(QLatin1String("vertical"), design.orientation() == DynMenuDesign::Vertical);
    config.add(QLatin1String("root_extend"), m_hiddenItemsExist);
    return config.text();
}

void DynMenuHtmlWriter::appendContainerOpening(QString &html) const
{
    const DynMenuDesign &design = m_menu.design();
    const QSize size(m_width, m_height);
    const QColor border = design.mainMenuBorderColor().toQColor();
    const QRect inner = m_menu.innerRect();
    html += QLatin1String("<div class=\"vq-dynmenu vq-comp json['config']");
    html += HtmlUtil::attributeValue(configuration());
    html += QLatin1Char(' ');
    html += design.gradientBgMainMenu().toGradientParamClass(size, 1, border);
    html += QLatin1String("\" style=\"");
    html += m_menu.positionStyle(m_ctx, m_menu.geometry().z());
    html += QLatin1String("width:");
    HtmlUtil::appendNumber(html, inner.width() - 2);
    html += QLatin1String("px;height:");
    HtmlUtil::appendNumber(html, inner.height() - 2);
    html += QLatin1String("px;");
    html += HtmlUtil::cssBorderRadius(design.mainMenuCornerSize());
    html += HtmlUtil::cssBorder(1, border);
    html += design.gradientBgMainMenu().toCssBackground(size, false);
    html += QLatin1String("\">");
}

int DynMenuHtmlWriter::visibleCount() const
{
    return std::min(int(m_tree.childs().size()), m_visibleIndex + 1);
}

bool DynMenuHtmlWriter::hasItemSeparator(int index) const
{
    return m_separatorVisible && (index < m_visibleIndex || m_hiddenItemsExist);
}

void DynMenuHtmlWriter::appendLabel(QString &html, const DynMenuNode &node) const
{
    html += HtmlUtil::toHtmlEntities(node.nodeData().displayLabel(), true);
}

void DynMenuHtmlWriter::appendItemClass(QString &html, const DynMenuNode &node,
                                        bool rootClass) const
{
    if (!node.hasChilds()) {
        TlvxDataDynMenu::appendItemClassText(html, m_ctx, nullptr, rootClass);
        return;
    }
    QList<const DynMenuNode *> children;
    children.reserve(node.childs().size());
    for (const DynMenuNode &child : node.childs())
        children << &child;
    TlvxDataDynMenu::appendItemClassText(html, m_ctx, &children, rootClass);
}

QList<const DynMenuNode *> DynMenuHtmlWriter::hiddenItems() const
{
    QList<const DynMenuNode *> items;
    const QVector<DynMenuNode> &nodes = m_tree.childs();
    for (int i = std::max(m_visibleIndex + 1, 0); i < nodes.size(); ++i)
        items << &nodes.at(i);
    return items;
}

void DynMenuHtmlWriter::appendSidePadding(QString &html) const
{
    if (m_alignment == QLatin1String("left"))
        html += QLatin1String("padding-left:");
    else if (m_alignment == QLatin1String("right"))
        html += QLatin1String("padding-right:");
    else
        return;
    HtmlUtil::appendNumber(html, sidePadding);
    html += QLatin1String("px;");
}

void DynMenuHtmlWriter::appendLinkStyle(QString &html) const
{
    html += m_rootCss;
    html += QLatin1String("cursor:pointer;");
    if (!m_rootText.isUnderlined())
        html += QLatin1String("text-decoration:none;");
}

void DynMenuHtmlWriter::appendVerticalItems(QString &html) const
{
    const int borderBonus = m_menu.design().mainMenuBorderColor().toQColor().alpha() != 0 ? 1 : 0;
    const int w = m_width - 3 + borderBonus;
    const int h = m_height - 1 + borderBonus;
    const int boxHeight = m_menu.design().heightRootMenu() + 9;
    const bool sideAligned
        = m_alignment == QLatin1String("left") || m_alignment == QLatin1String("right");
    const int boxWidth = sideAligned ? w - 4 : w + 1;
    const QString lineHeight = QString::number(boxHeight);
    int y = 0;
    const QVector<DynMenuNode> &nodes = m_tree.childs();
    for (int i = 0; i < visibleCount(); ++i) {
        const DynMenuNode &node = nodes.at(i);
        const HyperLink &link = node.link().hyperLink();
        const bool hasLink = link.isDefined();
        const QString url = hasLink ? link.genericWebUrl(m_ctx) : QString();
        html += QLatin1String("<div style=\"position:absolute;");
        html += HtmlUtil::cssGeometry(QRect(0, y, boxWidth, boxHeight));
        html += QLatin1String("line-height:");
        html += lineHeight;
        html += QLatin1String("px;");
        html += m_rootCss;
        if (hasItemSeparator(i)) {
            html += QLatin1String("border-bottom:1px solid ");
            html += m_separatorColor;
            html += QLatin1Char(';');
        }
        appendSidePadding(html);
        html += QLatin1String("text-align:");
        html += m_alignment;
        html += QLatin1String(";\" ");
        appendItemClass(html, node, hasLink);
        if (hasLink)
            html += link.htmlOnClick(m_ctx, url);
        html += QLatin1Char('>');
        if (hasLink) {
            html += QLatin1String("<a href=\"");
            html += HtmlUtil::toHtmlEntities(url);
            html += QLatin1String("\" style=\"");
            appendLinkStyle(html);
            html += QLatin1String("\" onclick=\"return false\" >");
        }
        appendLabel(html, node);
        if (hasLink)
            html += QLatin1String("</a>");
        html += QLatin1String("</div>");
        y += i == 0 ? boxHeight - 1 : boxHeight;
    }
    if (m_hiddenItemsExist) {
        const QList<const DynMenuNode *> hidden = hiddenItems();
        html += QLatin1String("<div style=\"position:absolute;");
        html += HtmlUtil::cssGeometry(QRect(QPoint(0, y), QPoint(w, h - 3)));
        html += m_rootCss;
        html += QLatin1String("\" ");
        TlvxDataDynMenu::appendItemClassText(html, m_ctx, &hidden, false);
        html += QLatin1String("></div>");
    }
}

void DynMenuHtmlWriter::appendHorizontalItems(QString &html) const
{
    html += QLatin1String(
        "<table style=\"position:absolute;left:0px;top:0px;padding:0px;margin:0px;width:100%;"
        "height:100%;border:0px;border-spacing:0px;;\"><tr >");
    const bool sideAligned
        = m_alignment == QLatin1String("left") || m_alignment == QLatin1String("right");
    const QVector<DynMenuNode> &nodes = m_tree.childs();
    for (int i = 0; i < visibleCount(); ++i) {
        const DynMenuNode &node = nodes.at(i);
        const HyperLink &link = node.link().hyperLink();
        const bool hasLink = link.isDefined();
        const QString url = hasLink ? link.genericWebUrl(m_ctx) : QString();
        int cellWidth = node.nodeData().rootWidth() + (m_separatorVisible && i > 0 ? 5 : 6);
        if (sideAligned)
            cellWidth -= 2;
        html += QLatin1String("<td ");
        appendItemClass(html, node, hasLink);
        if (hasLink) {
            html += QLatin1Char(' ');
            html += link.htmlOnClick(m_ctx, url);
        }
        html += QLatin1String("style=\"");
        if (i == 0 && m_visibleIndex == 0) {
            html += QLatin1String("width:100%;");
        } else {
            html += QLatin1String("width:");
            HtmlUtil::appendNumber(html, cellWidth);
            html += QLatin1String("px;");
        }
        if (hasItemSeparator(i)) {
            html += QLatin1String("border-right:1px solid ");
            html += m_separatorColor;
            html += QLatin1Char(';');
        }
        appendSidePadding(html);
        if (m_alignment != QLatin1String("left")) {
            html += QLatin1String("text-align:");
            html += m_alignment;
            html += QLatin1Char(';');
        }
        html += QLatin1String("\"  ><a ");
        html += link.htmlHrefVoidClick(url);
        html += QLatin1String(" style=\"");
        appendLinkStyle(html);
        html += QLatin1String("\" >");
        appendLabel(html, node);
        html += QLatin1String("</a></td>");
    }
    html += QLatin1String("<td ");
    if (m_hiddenItemsExist) {
        const QList<const DynMenuNode *> hidden = hiddenItems();
        TlvxDataDynMenu::appendItemClassText(html, m_ctx, &hidden, false);
    }
    html += QLatin1String("style=\"\">&nbsp;</td></tr></table>");
}
