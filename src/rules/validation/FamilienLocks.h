#pragma once
// Fields of the personal and family data kept in step with the facts they depend on: the
// multi-child supplement with the children that draw family allowance, the spouse's income and
// the four credit options with the sole-earner switch, the spouse and the children, the spouse's
// disability with the spouse, and UnbStpflEK2 with the credits.

namespace modValidation {

void MehrkindzuschlagLock();
void EhepartnerLock();
void EheBehinderungLock();
void UnbStpflEK2Lock();

}  // namespace modValidation
