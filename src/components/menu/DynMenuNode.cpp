#include "components/menu/DynMenuNode.h"

#include "components/menu/DynMenuDesign.h"
#include "components/shared/CharStyle.h"
#include "components/shared/StyledText.h"
#include "components/shared/TextLayout.h"
#include "core/util/HtmlUtil.h"
#include "project/HTMLElementTemplateContext.h"

#include <algorithm>

namespace {

// The least width of a measured top-level item.
const int leastRootWidth = 50;

void appendQuotedScriptText(QString &out, const QString &text)
{
    out += QLatin1Char('\'');
    out += HtmlUtil::escapeJavaScript(text);
    out += QLatin1Char('\'');
}

} // namespace

DynMenuNode &DynMenuNode::appendChild(const DynMenuNode &node)
{
    m_childs.items.append(node);
    return m_childs.items.last();
}

void DynMenuNode::applyResourceOperation(ResourceReferenceOperation *op)
{
    m_data.applyResourceOperation(op);
    for (DynMenuNode &child : m_childs.items)
        child.applyResourceOperation(op);
}

void DynMenuNode::measure(const DynMenuDesign &design, const QSize &available)
{
    m_nodeData.resetLayout();
    m_width = 0;
    if (available.width() < 0 || available.height() < 0) {
        m_nodeData.setMaxVisible(0);
        return;
    }
    CharStyle style;
    style.setFromTextStyle(design.rootStyle().textStyle());
    StyledText text;
    StyledText::appendPlainText(m_nodeData.label(), text, &style);
    if (text.count() == 0) {
        // Nothing to lay out: an empty label fits.
        m_nodeData.setMaxVisible(-1);
        m_nodeData.setRootWidth(leastRootWidth);
        return;
    }
    TextLayout layout(&text, QRect(QPoint(0, 0), available));
    layout.setSingleLine(true);
    layout.layout(false);
    const int overflow = layout.overflowIndex();
    m_nodeData.setMaxVisible(overflow);
    if (const StyledChar *last = text.at(overflow == -1 ? text.count() - 1 : overflow)) {
        const QRect box = last->rect();
        // The right end of the character plus its own width once more.
        m_width = std::max(m_width, box.right() + 1 + std::max(box.width(), 0));
    }
    m_nodeData.setRootWidth(std::max(m_width, leastRootWidth));
}

void DynMenuNode::appendItemScript(QString &out, const HTMLElementTemplateContext *ctx) const
{
    const HyperLink &link = m_data.hyperLink();
    QString url;
    QString target;
    if (link.isDefined()) {
        url = link.genericWebUrl(ctx);
        target = link.targetWindow();
        if (target == QLatin1String("_self"))
            target.clear();
    }
    int widestChild = 0;
    for (const DynMenuNode &child : m_childs.items)
        widestChild = std::max(widestChild, child.m_width);
    // Address and target are escaped like the label: the arrays stand in quoted strings inside
    // a class attribute.
    out += QLatin1String("[[");
    appendQuotedScriptText(out, m_nodeData.label());
    out += QLatin1Char(',');
    appendQuotedScriptText(out, url);
    out += QLatin1Char(',');
    appendQuotedScriptText(out, target);
    out += QLatin1Char(',');
    HtmlUtil::appendNumber(out, widestChild);
    const QString onClick = link.getJsOnClick(ctx);
    if (!onClick.isEmpty()) {
        out += QLatin1String(",'function(){");
        out += HtmlUtil::escapeJavaScript(onClick);
        out += QLatin1String("}'");
    }
    out += QLatin1Char(']');
    if (hasChilds()) {
        out += QLatin1String(",[");
        for (qsizetype i = 0; i < m_childs.items.size(); ++i) {
            if (i > 0)
                out += QLatin1Char(',');
            m_childs.items.at(i).appendItemScript(out, ctx);
        }
        out += QLatin1Char(']');
    }
    out += QLatin1Char(']');
}

void DynMenuNode::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("childs"), m_childs);
    xmlMap(ctx, QStringLiteral("data"), m_data);
}
