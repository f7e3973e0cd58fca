#include "components/forms/Form5PostDefinitionFile.h"

#include "components/forms/Form5Templates.h"

Form5PostDefinitionFile::Form5PostDefinitionFile()
    : Form5TemplateFile(QStringLiteral("vq_form5_post.php"), Form5Templates::postScriptTemplate)
{}
