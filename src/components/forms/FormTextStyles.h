#pragma once

class TextStyle;

// The text styles of a form that the web fonts must cover: the field labels' and the buttons'.
class FormTextStyles
{
public:
    virtual ~FormTextStyles() = default;
    virtual const TextStyle &labelTextStyle() const = 0;
    virtual const TextStyle &buttonTextStyle() const = 0;
};
