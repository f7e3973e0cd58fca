#include "components/forms/editor/FormsEditorRegistration.h"

#include "components/forms/editor/Form5_SettingsDialog.h"
#include "components/forms/editor/InspectorForm5_general.h"
#include "components/forms/editor/InspectorForm_general.h"
#include "components/forms/editor/InspectorForm_generalV3.h"
#include "components/forms/editor/InspectorForm_text_design.h"
#include "components/forms/editor/InspectorForm_text_designV3.h"
#include "components/forms/editor/TlvxModuleForm.h"
#include "components/forms/editor/TlvxModuleForm5.h"
#include "components/forms/editor/TlvxModuleFormV3.h"
#include "editor/InspectorSheetRegistry.h"
#include "project/ModuleRegistry.h"

#include <QtGlobal>

void registerFormsEditor()
{
    // The component pictures of the family, ":/icones_components/<data class>.png".
    Q_INIT_RESOURCE(forms_pictures);
    ModuleRegistry::add<TlvxModuleForm>(QStringLiteral("TlvxDataContactForm"));
    ModuleRegistry::add<TlvxModuleForm5>(QStringLiteral("TlvxDataContactForm5"));
    ModuleRegistry::add<TlvxModuleFormV3>(QStringLiteral("TlvxDataForm"));
    InspectorSheetRegistry::add<InspectorForm_general>(QStringLiteral("InspectorForm_general"));
    InspectorSheetRegistry::add<InspectorForm_text_design>(
        QStringLiteral("InspectorForm_text_design"));
    InspectorSheetRegistry::add<InspectorForm_generalV3>(QStringLiteral("InspectorForm_generalV3"));
    InspectorSheetRegistry::add<InspectorForm_text_designV3>(
        QStringLiteral("InspectorForm_text_designV3"));
    InspectorSheetRegistry::add<InspectorForm5_general>(QStringLiteral("InspectorForm5_general"));
    InspectorForm5_general::setFormDesigner(&Form5_SettingsDialog::design);
}
