#pragma once

#include <QString>

class ButtonGraphicProperties;

// What other component families ask of a button component made through the class registry,
// without naming its class: its look and link, and its label per language.
class ButtonComponent
{
public:
    virtual ~ButtonComponent() = default;

    virtual ButtonGraphicProperties &graphicProps() = 0;
    // The label of the language; the language's item is made when missing.
    virtual void setLabel(const QString &code, const QString &label) = 0;
};
