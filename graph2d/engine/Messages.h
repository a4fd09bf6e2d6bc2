#pragma once
// The engine's messages, exactly as the user sees them. The two compile-time texts
// carry no diacritics on purpose: the evaluator recognises a failed compilation by them.

namespace graph2d::messages {

inline constexpr const char* BadExpressionCompile = "Chybny vyraz";
inline constexpr const char* BadNumber = "Chybne cislo";

inline constexpr const char* BadExpression = "Chybný výraz";
inline constexpr const char* DivisionByZero = "Dělení nulou";
inline constexpr const char* BadPowerBase = "Nepřípustný základ reálné mocniny";
inline constexpr const char* BadLogArgument = "Nepřípustný argument logaritmu";
inline constexpr const char* UndefinedTangent = "Nedefinovaný tangens";
inline constexpr const char* NegativeSqrtArgument = "Záporný argument odmocniny";
inline constexpr const char* BadArcsinArgument = "Nepřípustný argument arcsin";
inline constexpr const char* BadArccosArgument = "Nepřípustný argument arccos";
inline constexpr const char* BadFactorialArgument = "Nepřípustný argument faktoriálu";

}  // namespace graph2d::messages
