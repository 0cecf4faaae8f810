#pragma once
// The program's value type. A field of a client, a cell of a form or a value read from a data
// file is a Variant: Empty, Null, Boolean, Integer (16 bit), Long (32 bit), Double, Date, String,
// or an Object whose default member stands for its value. Conversions, comparisons and
// arithmetic with the platform's rules live in Conversion.h and VariantOps.h.

#include <QString>
#include <cstdint>
#include <iosfwd>
#include <type_traits>

namespace vb {

// The numbers are those of the platform's VarType, so stored type tags stay meaningful.
enum class VarType : std::uint8_t {
    Empty = 0,
    Null = 1,
    Integer = 2,
    Long = 3,
    Double = 5,
    Date = 7,
    String = 8,
    Object = 9,
    Boolean = 11,
};

class Variant;

// An object whose default member gives its value when the object is used as a value
// (the value objects of the registry: a repeatable field, a computed field).
class VbObject {
public:
    virtual ~VbObject() = default;
    // The default member, read without an argument (arg == nullptr) or with one.
    virtual Variant DefaultMember(const Variant* arg) = 0;
};

class Variant {
public:
    Variant() noexcept : l_(0) {}
    Variant(bool b) noexcept : t_(VarType::Boolean), b_(b) {}
    Variant(int v) noexcept : t_(VarType::Long), l_(v) {}
    Variant(double v) noexcept : t_(VarType::Double), d_(v) {}
    Variant(const QString& s) : t_(VarType::String), l_(0), s_(s) {}
    Variant(QString&& s) noexcept : t_(VarType::String), l_(0), s_(std::move(s)) {}
    Variant(const char* utf8) : t_(VarType::String), l_(0), s_(QString::fromUtf8(utf8)) {}
    // No silent pointer-to-Boolean conversion.
    template <typename T>
        requires(!std::is_same_v<std::remove_cv_t<T>, char>)
    Variant(T*) = delete;

    static Variant Null() noexcept;
    static Variant Integer(std::int16_t v) noexcept;
    static Variant Long(std::int32_t v) noexcept;
    static Variant Date(double serial) noexcept;
    static Variant Object(VbObject* object) noexcept;

    VarType type() const noexcept { return t_; }
    bool isEmpty() const noexcept { return t_ == VarType::Empty; }
    bool isNull() const noexcept { return t_ == VarType::Null; }
    bool isBoolean() const noexcept { return t_ == VarType::Boolean; }
    bool isString() const noexcept { return t_ == VarType::String; }
    bool isDate() const noexcept { return t_ == VarType::Date; }
    bool isObject() const noexcept { return t_ == VarType::Object; }
    // Integer, Long or Double.
    bool isNumber() const noexcept
    {
        return t_ == VarType::Integer || t_ == VarType::Long || t_ == VarType::Double;
    }

    // Raw access; the caller has checked the type.
    bool boolValue() const noexcept { return b_; }
    std::int32_t longValue() const noexcept { return l_; }
    double doubleValue() const noexcept { return d_; }   // Double and Date
    const QString& stringValue() const noexcept { return s_; }
    VbObject* objectValue() const noexcept { return o_; }

    // Identity: same type and same stored value. This is not the program's "=" comparison
    // (see VariantOps.h); it serves tests and containers.
    friend bool operator==(const Variant& a, const Variant& b) noexcept;

private:
    VarType t_ = VarType::Empty;
    union {
        bool b_;
        std::int32_t l_;
        double d_;
        VbObject* o_;
    };
    QString s_;
};

// "Empty", "Null", "Double(1.5)", "String(abc)" … for test output and log lines.
QString DebugText(const Variant& v);
void PrintTo(const Variant& v, std::ostream* os);

}  // namespace vb
