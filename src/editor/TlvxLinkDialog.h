#pragma once

#include "project/HyperLink.h"

#include <QDialog>

class QDialogButtonBox;
class TlvxLinkWidget;
class WysiwygInspector;
class WysiwygScene;

// The modal "Edit hyperlink" dialog around the link editor. It keeps its own copy of the link,
// replaced by every link the editor announces; callers read it after the dialog was accepted.
class TlvxLinkDialog : public QDialog
{
    Q_OBJECT

public:
    // frameScene: the page whose frames are offered as targets, for a dialog opened from an
    // editor of that page without a host inspector.
    TlvxLinkDialog(QWidget *parent, const HyperLink &link, int options,
                   WysiwygInspector *hostInspector, WysiwygScene *frameScene = nullptr);

    const HyperLink &link() const { return m_link; }
    TlvxLinkWidget *linkWidget() const { return link_widget; }

public slots:
    void onValueChanged(const HyperLink &lnk);
    void onDoubleClic();

private:
    HyperLink m_link;
    TlvxLinkWidget *link_widget;
    QDialogButtonBox *buttonBox;
};
