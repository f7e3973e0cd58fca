#pragma once

#include "components/forms/Form5TemplateFile.h"

// The post script of a designed form: a copy of the installed template, the same for every form
// (the form names its own copy in its markup).
class Form5PostDefinitionFile : public Form5TemplateFile
{
public:
    Form5PostDefinitionFile();
};
