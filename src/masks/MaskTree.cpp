/*
 * Keeps the mask tree as nodes under an invisible root. Each node owns its children through
 * unique_ptr and points back to its parent. byKey_ maps every key to its node, order_ records the
 * order of adding, and selected_ holds the selected key. The public calls look nodes up by key,
 * raising for a missing key. They wrap structural changes in Qt's begin/end insert, remove or
 * reset calls, and report field changes through dataChanged with the matching role. The item-model
 * overrides hand out indexes whose internal pointer is the node itself, and the invalid index
 * stands for the root.
 */
#include "MaskTree.h"

#include "MaskErrors.h"
#include "VbError.h"

#include <algorithm>

// The root is a Node with an empty key and no parent; parent is a non-owning back pointer, since
// each node is owned by its parent's children vector.
struct MaskTree::Node {
    QString key;
    QString text;
    int image = 0;
    bool expanded = false;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
};

MaskTree::MaskTree(QObject* parent) : QAbstractItemModel(parent), root_(std::make_unique<Node>()) {}

MaskTree::~MaskTree() = default;

MaskTree::Node* MaskTree::Find(const QString& key) const
{
    // value() with a default looks the key up without inserting an entry for a missing key.
    Node* node = byKey_.value(key, nullptr);
    if (node == nullptr)
        vb::Raise(masks::ErrNodeNotFound, QStringLiteral("Element nicht gefunden: ") + key);
    return node;
}

// Linear search among the siblings, so it costs one step per sibling before the node; node must
// have a parent, so the root must never be passed.
int MaskTree::RowOf(const Node* node)
{
    const auto& siblings = node->parent->children;
    const auto it = std::find_if(siblings.begin(), siblings.end(),
                                 [node](const std::unique_ptr<Node>& n) { return n.get() == node; });
    return static_cast<int>(it - siblings.begin());
}

QModelIndex MaskTree::IndexOf(const Node* node) const
{
    // Both null and the root map to the invalid index, which Qt takes as the top level; this is
    // how parent() of a top-level node comes out invalid.
    if (node == nullptr || node == root_.get())
        return QModelIndex();
    return createIndex(RowOf(node), 0, const_cast<Node*>(node));
}

QModelIndex MaskTree::IndexOf(const QString& key) const
{
    return IndexOf(byKey_.value(key, nullptr));
}

void MaskTree::Add(const QString& relative, int relationship, const QString& key, const QString& text, int image)
{
    if (key.isEmpty())
        vb::Raise(masks::ErrNodeKeyInvalid, QStringLiteral("Ungültiger Schlüssel"));
    // Defaults used when relative is empty: the new node goes after all top-level nodes.
    Node* parent = root_.get();
    int row = static_cast<int>(root_->children.size());
    if (!relative.isEmpty()) {
        Node* rel = Find(relative);
        switch (relationship) {
        case tvwChild:
            parent = rel;
            row = static_cast<int>(rel->children.size());
            break;
        case tvwNext:
            parent = rel->parent;
            // Example: relative at row 2 gives row 3 for tvwNext, and row 2 for tvwPrevious, which
            // pushes the relative down to row 3.
            row = RowOf(rel) + 1;
            break;
        case tvwPrevious:
            parent = rel->parent;
            row = RowOf(rel);
            break;
        case tvwFirst:
            parent = rel->parent;
            row = 0;
            break;
        case tvwLast:
            parent = rel->parent;
            row = static_cast<int>(rel->parent->children.size());
            break;
        default:
            // Any other relationship number raises invalid call before anything changes.
            vb::Raise(vb::ErrInvalidCall);
        }
    }
    // The relative is resolved first, so a missing relative raises 35601 even when the key is also
    // taken.
    if (byKey_.contains(key))
        vb::Raise(masks::ErrNodeKeyNotUnique,
                  QStringLiteral("Schlüssel ist nicht eindeutig in der Auflistung: ") + key);

    auto node = std::make_unique<Node>();
    node->key = key;
    node->text = text;
    node->image = image;
    node->parent = parent;
    Node* raw = node.get();
    // beginInsertRows needs the parent's index and the row the node will take, before the vector
    // changes.
    beginInsertRows(IndexOf(parent), row, row);
    parent->children.insert(parent->children.begin() + row, std::move(node));
    byKey_.insert(key, raw);
    // order_ always appends, whatever the position in the tree, so Keys() follows the order of
    // adding, not the tree order.
    order_.append(key);
    endInsertRows();
}

// Drops the node and all its descendants from byKey_ and order_, and clears the selection if it
// lies among them; the memory is freed later by erasing from the parent's vector.
void MaskTree::Forget(Node* node)
{
    for (const auto& child : node->children)
        Forget(child.get());
    byKey_.remove(node->key);
    order_.removeOne(node->key);
    if (node->key == selected_)
        selected_.clear();
}

void MaskTree::Remove(const QString& key)
{
    Node* node = Find(key);
    // The snapshot lets the signal fire only when the removed subtree held the selection.
    const QString selectedBefore = selected_;
    Node* parent = node->parent;
    const int row = RowOf(node);
    beginRemoveRows(IndexOf(parent), row, row);
    Forget(node);
    // Erasing the unique_ptr frees the whole subtree, after Forget has dropped its keys from the
    // lookups.
    parent->children.erase(parent->children.begin() + row);
    endRemoveRows();
    if (selected_ != selectedBefore)
        Q_EMIT selectedChanged(selected_);
}

void MaskTree::Rekey(const QString& key, const QString& newKey)
{
    // Find runs first, so a missing key raises even when newKey equals key.
    Node* node = Find(key);
    if (newKey == key)
        return;
    if (newKey.isEmpty())
        vb::Raise(masks::ErrNodeKeyInvalid, QStringLiteral("Ungültiger Schlüssel"));
    if (byKey_.contains(newKey))
        vb::Raise(masks::ErrNodeKeyNotUnique,
                  QStringLiteral("Schlüssel ist nicht eindeutig in der Auflistung: ") + newKey);
    byKey_.remove(key);
    byKey_.insert(newKey, node);
    QStringList& keys = order_;
    // indexOf always finds the key, because order_ and byKey_ are kept in step; the node keeps its
    // place in Keys().
    keys[keys.indexOf(key)] = newKey;
    node->key = newKey;
    const bool selected = selected_ == key;
    if (selected)
        selected_ = newKey;
    NodeChanged(node, {KeyRole});
    if (selected)
        Q_EMIT selectedChanged(selected_);
}

void MaskTree::Clear()
{
    const bool hadSelection = !selected_.isEmpty();
    beginResetModel();
    // Replacing the root frees every node, inside the reset so views drop their pointers first.
    root_ = std::make_unique<Node>();
    byKey_.clear();
    order_.clear();
    selected_.clear();
    endResetModel();
    if (hadSelection)
        Q_EMIT selectedChanged(selected_);
}

void MaskTree::Replace(MaskTree&& other)
{
    const bool hadSelection = !selected_.isEmpty();
    beginResetModel();
    root_ = std::move(other.root_);
    byKey_ = std::move(other.byKey_);
    order_ = std::move(other.order_);
    // The selection is not taken over from the other tree; it ends empty.
    selected_.clear();
    endResetModel();
    // The other tree is reset too, because its nodes now belong to this tree and views on it must
    // see it empty.
    other.beginResetModel();
    other.root_ = std::make_unique<Node>();
    other.byKey_.clear();
    other.order_.clear();
    other.selected_.clear();
    other.endResetModel();
    if (hadSelection)
        Q_EMIT selectedChanged(selected_);
}

void MaskTree::NodeChanged(Node* node, const QList<int>& roles)
{
    const QModelIndex i = IndexOf(node);
    Q_EMIT dataChanged(i, i, roles);
}

QString MaskTree::Text(const QString& key) const
{
    return Find(key)->text;
}

void MaskTree::SetText(const QString& key, const QString& text)
{
    Node* node = Find(key);
    // Returning on an unchanged value avoids a dataChanged; SetImage and SetExpanded do the same.
    if (node->text == text)
        return;
    node->text = text;
    NodeChanged(node, {Qt::DisplayRole});
}

int MaskTree::Image(const QString& key) const
{
    return Find(key)->image;
}

void MaskTree::SetImage(const QString& key, int image)
{
    Node* node = Find(key);
    if (node->image == image)
        return;
    node->image = image;
    NodeChanged(node, {ImageRole});
}

bool MaskTree::Expanded(const QString& key) const
{
    return Find(key)->expanded;
}

void MaskTree::SetExpanded(const QString& key, bool expanded)
{
    Node* node = Find(key);
    if (node->expanded == expanded)
        return;
    node->expanded = expanded;
    NodeChanged(node, {ExpandedRole});
}

QString MaskTree::Child(const QString& key) const
{
    const Node* node = Find(key);
    return node->children.empty() ? QString() : node->children.front()->key;
}

QString MaskTree::Next(const QString& key) const
{
    const Node* node = Find(key);
    const auto& siblings = node->parent->children;
    const int row = RowOf(node);
    return row + 1 < static_cast<int>(siblings.size()) ? siblings[row + 1]->key : QString();
}

QString MaskTree::LastSibling(const QString& key) const
{
    // back() always exists, since the parent holds at least this node; for a top-level node these
    // are the root's children.
    return Find(key)->parent->children.back()->key;
}

QString MaskTree::Parent(const QString& key) const
{
    const Node* parent = Find(key)->parent;
    return parent == root_.get() ? QString() : parent->key;
}

int MaskTree::Children(const QString& key) const
{
    return static_cast<int>(Find(key)->children.size());
}

QStringList MaskTree::TopLevelKeys() const
{
    QStringList keys;
    for (const auto& child : root_->children)
        keys.append(child->key);
    return keys;
}

QStringList MaskTree::ChildKeys(const QString& key) const
{
    QStringList keys;
    for (const auto& child : Find(key)->children)
        keys.append(child->key);
    return keys;
}

void MaskTree::Select(const QString& key)
{
    // An empty key clears the selection without a lookup; a missing non-empty key raises before
    // the selection changes.
    if (!key.isEmpty())
        Find(key);
    if (selected_ == key)
        return;
    selected_ = key;
    Q_EMIT selectedChanged(selected_);
}

QModelIndex MaskTree::index(int row, int column, const QModelIndex& parent) const
{
    // Only column 0 exists; a row out of range gives the invalid index.
    if (column != 0 || row < 0)
        return QModelIndex();
    // An invalid parent index means the root.
    const Node* p = parent.isValid() ? static_cast<const Node*>(parent.internalPointer()) : root_.get();
    if (row >= static_cast<int>(p->children.size()))
        return QModelIndex();
    return createIndex(row, 0, p->children[row].get());
}

QModelIndex MaskTree::parent(const QModelIndex& child) const
{
    if (!child.isValid())
        return QModelIndex();
    // Uses the stored back pointer, so no search up the tree is needed.
    return IndexOf(static_cast<const Node*>(child.internalPointer())->parent);
}

int MaskTree::rowCount(const QModelIndex& parent) const
{
    // By Qt's convention, only items in column 0 have children.
    if (parent.column() > 0)
        return 0;
    const Node* p = parent.isValid() ? static_cast<const Node*>(parent.internalPointer()) : root_.get();
    return static_cast<int>(p->children.size());
}

int MaskTree::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant MaskTree::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const Node* node = static_cast<const Node*>(index.internalPointer());
    switch (role) {
    case Qt::DisplayRole:
        return node->text;
    case KeyRole:
        return node->key;
    case ImageRole:
        return node->image;
    case ExpandedRole:
        return node->expanded;
    default:
        return QVariant();
    }
}

Qt::ItemFlags MaskTree::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Every valid node is enabled and selectable, and none is editable.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

QHash<int, QByteArray> MaskTree::roleNames() const
{
    // The base roles are kept and the three custom ones added, so views that address roles by name
    // can read key, image and expanded.
    QHash<int, QByteArray> names = QAbstractItemModel::roleNames();
    names.insert(KeyRole, "key");
    names.insert(ImageRole, "image");
    names.insert(ExpandedRole, "expanded");
    return names;
}
