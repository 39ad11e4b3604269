#pragma once

#include <pugixml.hpp>

#include <initializer_list>
#include <string>

namespace bake {

/// Two numbers written `x,y`.
struct Pair {
    double x = 0, y = 0;
};
/// A single number stands for both.
Pair toPair(std::string_view text);

// An attribute's value. Those without a fallback must be there.
std::string textOf(pugi::xml_node element, const char* attribute);
std::string textOf(pugi::xml_node element, const char* attribute, std::string_view fallback);
double numberOf(pugi::xml_node element, const char* attribute);
double numberOf(pugi::xml_node element, const char* attribute, double fallback);
Pair pairOf(pugi::xml_node element, const char* attribute);
Pair pairOf(pugi::xml_node element, const char* attribute, Pair fallback);
bool flagOf(pugi::xml_node element, const char* attribute, bool fallback);

bool isNamed(pugi::xml_node element, std::string_view name);
/// The runs of text directly inside an element, with `separator` between them.
std::string innerText(pugi::xml_node element, std::string_view separator);
void setAttribute(pugi::xml_node element, const char* attribute, const std::string& value);
/// Fails on an attribute that is not among the space-separated names: a misspelt one would go unnoticed.
void allowAttributes(pugi::xml_node element, std::string_view names);

std::string toXml(pugi::xml_node node);
/// Every child, one after the other.
std::string innerXml(pugi::xml_node element);

} // namespace bake
