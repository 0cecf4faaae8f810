#pragma once
// What the tests of the value layer share: texts for failure messages, the Null and Empty
// values, a date's day number, an object whose default member gives a fixed value.

#include "Variant.h"

#include <QString>
#include <string>
#include <utility>

namespace valuetest {

inline std::string S(const QString& s)
{
    return s.toStdString();
}

inline const vb::Variant kNull = vb::Variant::Null();
inline const vb::Variant kEmpty;

constexpr double k01032014 = 41699.0;   // day number of 01.03.2014

class FixedValue : public vb::VbObject {
public:
    explicit FixedValue(vb::Variant v) : v_(std::move(v)) {}
    vb::Variant DefaultMember(const vb::Variant*) override { return v_; }

private:
    vb::Variant v_;
};

}  // namespace valuetest
