#include "project/ComponentIdeSettings.h"

void ComponentIdeSettings::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("inter_comp_magnetism"), m_interCompMagnetism);
}
