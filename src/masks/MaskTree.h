#pragma once
// The tree of masks: one node per mask shown in the main window's tree, keyed by the mask or
// instance key. The model code works on the nodes by key; the main window shows the same object
// through a view (it is a Qt item model with one column: the node's text, its key under KeyRole,
// its image number under ImageRole and its expanded flag under ExpandedRole).
//
// As with the tree control the masks were written for, adding a node whose relative is missing
// or whose key is taken raises an error (35601, 35602), and so does any access to a missing key.
// The navigation calls (Child, Next, Parent) answer "" where there is no such node.

#include <QAbstractItemModel>
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class MaskTree : public QAbstractItemModel {
    Q_OBJECT
public:
    // The relationship of a new node to its relative, with the tree control's numbers.
    enum Relationship : int {
        tvwFirst = 0,      // first sibling of the relative
        tvwLast = 1,       // last sibling of the relative
        tvwNext = 2,       // right after the relative
        tvwPrevious = 3,   // right before the relative
        tvwChild = 4,      // last child of the relative
    };
    enum Roles : int {
        KeyRole = Qt::UserRole + 1,
        ImageRole,
        ExpandedRole,
    };

    explicit MaskTree(QObject* parent = nullptr);
    ~MaskTree() override;

    // Without a relative ("") the node becomes the last top-level node.
    void Add(const QString& relative, int relationship, const QString& key, const QString& text, int image = 0);
    // Removes the node with all its descendants.
    void Remove(const QString& key);
    // Gives a node another key (the template's node becomes the node of the first instance);
    // a key that is taken raises 35602.
    void Rekey(const QString& key, const QString& newKey);
    void Clear();
    // Takes over the nodes of another tree (which is left empty) in one step.
    void Replace(MaskTree&& other);

    bool Exists(const QString& key) const { return byKey_.contains(key); }
    int Count() const { return static_cast<int>(byKey_.size()); }
    // The keys in the order in which their nodes were added.
    const QStringList& Keys() const { return order_; }

    QString Text(const QString& key) const;
    void SetText(const QString& key, const QString& text);
    int Image(const QString& key) const;
    // The node's image: the error mark 6 of the checks, or its mask's icon (modMaske::GrafikIndex).
    void SetImage(const QString& key, int image);
    bool Expanded(const QString& key) const;
    void SetExpanded(const QString& key, bool expanded);
    QString Child(const QString& key) const;         // first child, "" for none
    QString Next(const QString& key) const;          // next sibling, "" for none
    QString LastSibling(const QString& key) const;   // last child of the node's parent
    QString Parent(const QString& key) const;        // "" for a top-level node
    int Children(const QString& key) const;
    // The top-level nodes, and the children of a node, in their order.
    QStringList TopLevelKeys() const;
    QStringList ChildKeys(const QString& key) const;

    // The selected node, "" for none. Removing it clears the selection.
    QString SelectedKey() const { return selected_; }
    void Select(const QString& key);

    // QAbstractItemModel
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;
    QModelIndex IndexOf(const QString& key) const;

Q_SIGNALS:
    void selectedChanged(const QString& key);

private:
    struct Node;
    Node* Find(const QString& key) const;   // raises 35601 for a missing key
    QModelIndex IndexOf(const Node* node) const;
    static int RowOf(const Node* node);
    void Forget(Node* node);
    void NodeChanged(Node* node, const QList<int>& roles);

    std::unique_ptr<Node> root_;
    QHash<QString, Node*> byKey_;
    // The keys in the order their nodes were added.
    QStringList order_;
    QString selected_;
};
