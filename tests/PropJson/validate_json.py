#!/usr/bin/env python3
"""Validates JSON documents against a JSON Schema (draft 2020-12) with python3-jsonschema.

Usage: validate_json.py SCHEMA DOCUMENT...
Checks the schema itself, then prints one line per document: "valid", or "invalid: " and the
first error. Exit status 0 when every document is valid, 1 when one is not, 2 for a bad schema
or a missing validator.
"""
import json
import sys

try:
    from jsonschema import Draft202012Validator
except ImportError:
    print("python3-jsonschema is not installed")
    sys.exit(2)


def main(args):
    with open(args[0], encoding="utf-8") as f:
        schema = json.load(f)
    try:
        Draft202012Validator.check_schema(schema)
    except Exception as e:  # the schema itself breaks the metaschema
        print("bad schema: " + str(e).splitlines()[0])
        return 2
    validator = Draft202012Validator(schema)
    status = 0
    for path in args[1:]:
        with open(path, encoding="utf-8") as f:
            document = json.load(f)
        error = next(iter(validator.iter_errors(document)), None)
        if error is None:
            print("valid")
        else:
            status = 1
            where = "/" + "/".join(str(p) for p in error.absolute_path)
            print("invalid: " + where + ": " + error.message.splitlines()[0])
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
