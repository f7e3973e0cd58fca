#pragma once

struct PreviewButton;
class QString;

// The sample buttons of the interface colour preview, drawn by the button component's writer.
QString previewButtonHtml(const PreviewButton &button);
void installButtonPreviewWriter();
