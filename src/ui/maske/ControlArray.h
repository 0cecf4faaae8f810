#pragma once
// An array of controls of one kind on the mask area. Element 0 is made with the array and is
// never removed; Load(n) makes element n in the container element 0 has at that moment, with
// element 0's font and style, hidden (a check box unchecked); Unload(n) removes it. The mask
// builder takes element n for the n-th control of a kind, so the index of an element is the
// ControlIndex of the row it shows.
//
// Loading an element that exists raises 360, reaching one that does not exist raises 340, as
// the control arrays the masks were written for did.

#include "VbError.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <type_traits>
#include <vector>

namespace maskui {

inline constexpr int kErrElementGeladen = 360;      // "Objekt bereits geladen"
inline constexpr int kErrElementFehlt = 340;        // "Steuerelementfeld-Element existiert nicht"

// The tag (field key, frame name) and help number every element carries.
inline QString Tag(const QWidget* w)
{
    return w != nullptr ? w->property("Tag").toString() : QString();
}
inline void SetTag(QWidget* w, const QString& tag)
{
    w->setProperty("Tag", tag);
}
inline int HelpContextID(const QWidget* w)
{
    return w != nullptr ? w->property("HelpContextID").toInt() : 0;
}
inline void SetHelpContextID(QWidget* w, int help)
{
    w->setProperty("HelpContextID", help);
}
// The array an element belongs to and its index, for the handlers that get the widget.
inline QString ArrayName(const QWidget* w)
{
    return w != nullptr ? w->property("MaskArray").toString() : QString();
}
inline int ArrayIndex(const QWidget* w)
{
    return w != nullptr ? w->property("MaskIndex").toInt() : -1;
}

template <class T>
class ControlArray {
public:
    // Called once for every widget made, element 0 included (signals, event filters). A widget
    // may later serve another index, so handlers read the index from the element (ArrayIndex).
    using Setup = std::function<void(T*)>;

    ControlArray(QString name, QWidget* container, Setup setup = {})
        : name_(std::move(name)), setup_(std::move(setup))
    {
        elements_.push_back(Make(container, nullptr, 0));
    }
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    const QString& Name() const { return name_; }

    // Element n; raises 340 when it is not loaded.
    T* operator[](int n) const
    {
        if (!Exists(n))
            vb::Raise(kErrElementFehlt, QStringLiteral("Steuerelementfeld-Element '%1' existiert nicht").arg(n));
        return elements_[static_cast<std::size_t>(n)];
    }
    bool Exists(int n) const
    {
        return n >= 0 && n < static_cast<int>(elements_.size()) && elements_[static_cast<std::size_t>(n)] != nullptr;
    }
    // Elements 0 to UBound() can exist (the highest index ever loaded and still there).
    int UBound() const { return static_cast<int>(elements_.size()) - 1; }
    int LoadedCount() const
    {
        int n = 0;
        for (T* e : elements_)
            n += e != nullptr ? 1 : 0;
        return n;
    }

    // Makes element n (n ≥ 1) as a copy of element 0's current settings, hidden.
    T* Load(int n)
    {
        if (n <= 0 || Exists(n))
            vb::Raise(kErrElementGeladen, QStringLiteral("Objekt bereits geladen"));
        if (n > UBound())
            elements_.resize(static_cast<std::size_t>(n) + 1, nullptr);
        T* zero = elements_[0];
        T* e = Make(zero->parentWidget(), zero, n);
        elements_[static_cast<std::size_t>(n)] = e;
        return e;
    }
    // Removes element n (n ≥ 1); raises 340 when it is not loaded. Element 0 stays.
    void Unload(int n)
    {
        if (n <= 0 || !Exists(n))
            vb::Raise(kErrElementFehlt, QStringLiteral("Steuerelementfeld-Element '%1' existiert nicht").arg(n));
        T* e = elements_[static_cast<std::size_t>(n)];
        elements_[static_cast<std::size_t>(n)] = nullptr;
        // A pool keeps the widget for the next Load: making widgets is the slow part of a
        // mask switch.
        e->hide();
        e->setParent(pool_parent_);
        pool_.push_back(e);
        while (elements_.size() > 1 && elements_.back() == nullptr)
            elements_.pop_back();
    }

private:
    T* Make(QWidget* container, T* zero, int n)
    {
        T* e = nullptr;
        if (zero != nullptr && !pool_.empty()) {
            e = pool_.back();
            pool_.pop_back();
            e->setParent(container);
            Reset(e);
        } else {
            e = new T(container);
            if (zero == nullptr)
                pool_parent_ = container;
            e->setProperty("MaskArray", name_);
            if (setup_)
                setup_(e);
        }
        e->setProperty("MaskArray", name_);
        e->setProperty("MaskIndex", n);
        if (zero != nullptr) {
            e->setFont(zero->font());
            e->resize(zero->size());
            e->setStyleSheet(zero->styleSheet());
        }
        e->hide();
        return e;
    }
    // What a reused element must not carry over from its last mask.
    static void Reset(T* e)
    {
        const bool blocked = e->blockSignals(true);
        SetTag(e, QString());
        SetHelpContextID(e, 0);
        e->setProperty("Locked", false);
        e->setEnabled(true);
        e->setToolTip(QString());
        e->setPalette(QPalette());
        if constexpr (std::is_base_of_v<QCheckBox, T>) {
            e->setChecked(false);
            e->setText(QString());
        } else if constexpr (std::is_base_of_v<QLineEdit, T>) {
            e->clear();
            e->setReadOnly(false);
            e->setMaxLength(32767);
            e->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        } else if constexpr (std::is_base_of_v<QComboBox, T>) {
            e->clear();
            if (e->isEditable())
                e->setEditText(QString());
        } else if constexpr (std::is_base_of_v<QLabel, T>) {
            e->clear();
        } else if constexpr (std::is_base_of_v<QGroupBox, T>) {
            e->setTitle(QString());
        }
        e->blockSignals(blocked);
    }

    QString name_;
    Setup setup_;
    std::vector<T*> elements_;
    std::vector<T*> pool_;
    QWidget* pool_parent_ = nullptr;
};

}  // namespace maskui
