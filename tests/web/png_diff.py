#!/usr/bin/python3
"""Compares two pictures of the same size: the share of pixels whose largest channel difference passes a
threshold, and the mean difference. Prints one JSON object. (Debian's python3-pil.)

    png_diff.py A.png B.png [THRESHOLD]
"""
import json
import sys

from PIL import Image, ImageChops


def main():
    a = Image.open(sys.argv[1]).convert("RGB")
    b = Image.open(sys.argv[2]).convert("RGB")
    threshold = int(sys.argv[3]) if len(sys.argv) > 3 else 48
    if a.size != b.size:
        print(json.dumps({"error": f"sizes differ: {a.size} and {b.size}", "share": 1.0, "mean": 255.0, "threshold": threshold}))
        return
    diff = ImageChops.difference(a, b)
    channels = diff.split()
    largest = ImageChops.lighter(ImageChops.lighter(channels[0], channels[1]), channels[2])
    histogram = largest.histogram()
    total = a.size[0] * a.size[1]
    over = sum(histogram[threshold + 1:])
    mean = sum(i * n for i, n in enumerate(histogram)) / total
    print(json.dumps({"share": over / total, "mean": mean, "threshold": threshold}))


if __name__ == "__main__":
    main()
