#include "components/photoalbum/editor/PhotoAlbumImageListItem.h"

#include "project/VirtualDirectory.h"
#include "project/WebProject.h"

namespace {

// The name of the photo's node in the site's image folders without the program's "tlvx_" prefix;
// the file name itself when the photo has no node.
QString displayedName(const QString &fileName)
{
    const WebProject *project = WebProject::currentProject();
    const VirtualDirectory *tree = project ? project->imagesVirtualDir() : nullptr;
    const VirtualDirectory *node = tree ? tree->findNode(fileName) : nullptr;
    if (!node)
        return fileName;
    const QString prefix = QStringLiteral("tlvx_");
    QString name = node->name();
    if (name.startsWith(prefix, Qt::CaseSensitive))
        name.remove(0, prefix.size());
    return name;
}

} // namespace

PhotoAlbumImageListItem::PhotoAlbumImageListItem(QListWidget *list, const PhotoAlbumImage &image)
    : QListWidgetItem(list, QListWidgetItem::Type)
    , m_imageName(image.imgName())
    , m_image(image)
{
    const QString name = displayedName(m_imageName);
    setText(name);
    setToolTip(name);
    setData(Qt::UserRole, m_imageName);
    setFlags(Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsUserCheckable
             | Qt::ItemIsEnabled);
}
