/*
 * Holds the link data of an older inline frame under one key, copies it member by member and
 * converts it into a current frame.
 */
#include "components/legacy/WebCompFrameData.h"

#include "components/legacy/OlderComponentConversion.h"
#include "components/media/TlvxDataFrame.h"

void WebCompFrameData::copyFrom(const XmlMapping &other)
{
    // Without a frame to copy from, the generic XmlMapping copy takes over.
    if (const auto *frame = copyCommonFieldsFrom<WebCompFrameData>(other))
        m_frameData = frame->m_frameData;
    else
        XmlMapping::copyFrom(other);
}

void WebCompFrameData::xmlSerializeFields(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("frame_data"), m_frameData);
}

void WebCompFrameData::applyResourceOperation(ResourceReferenceOperation *op)
{
    WebCompData::applyResourceOperation(op);
    m_frameData.applyResourceOperation(op);
}

XmlMapping *WebCompFrameData::migrateComponent(double formatVersion)
{
    using Conversion = OlderComponentConversion;
    // Only the geometry handled by create and the link reach the new frame; a null result is
    // passed on to the caller.
    auto *frame = Conversion::create<TlvxDataFrame>(*this, formatVersion, conversionClassName(),
                                                    Conversion::RatioFromSize);
    if (frame)
        frame->link() = m_frameData.link();
    return frame;
}
