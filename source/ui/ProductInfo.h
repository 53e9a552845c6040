#pragma once

// The product's identity as the editor shows it.
namespace quarn::product
{
inline constexpr const char* name = "Quarn Lab";
inline constexpr const char* maker = "Nuvra Audio";
inline constexpr const char* version = "5.2.0";
inline constexpr const char* kind = "Percussion Groovebox";
inline constexpr const char* website = "https://nuvraaudio.com";
inline constexpr const char* websiteText = "nuvraaudio.com";
inline constexpr const char* copyright = "Copyright 2026 Nuvra Audio. Free software, GPL v3.";
} // namespace quarn::product
