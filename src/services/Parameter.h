#pragma once
// One analytics event parameter: a key with a text, a whole number or a number. -1 marks an
// unset number, so a number parameter cannot carry -1.
#include <string>

namespace services {

struct Parameter {
    std::string key;
    std::string string_value;
    int int_value = -1;
    float float_value = -1;

    Parameter(std::string k, std::string value) : key(std::move(k)), string_value(std::move(value)) {}
    Parameter(std::string k, const char* value) : key(std::move(k)), string_value(value) {}
    Parameter(std::string k, int value) : key(std::move(k)), int_value(value) {}
    Parameter(std::string k, float value) : key(std::move(k)), float_value(value) {}
};

}  // namespace services
