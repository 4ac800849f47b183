#!/usr/bin/python3
"""Finds where each hand-drawn band mask lies in its full photo.

The masks were drawn on crops of the 1280x720 originals, some turned a quarter or more;
the photos in dev/ are the same shots at 960x540. Each crop is matched, in each of its
eight orientations, against its photo; the best match places the mask in the photo.
Writes aligned/NAME.png (the photo's size, one class a pixel) and aligned/index.csv.
"""
import csv, os, sys
import cv2
import numpy as np

SCALE = 960 / 1280


def orientations(img):
    for flip in (False, True):
        base = cv2.flip(img, 1) if flip else img
        for turns in range(4):
            yield (flip, turns), np.rot90(base, turns).copy()


def undo(mask, flip, turns):
    mask = np.rot90(mask, -turns)
    return cv2.flip(mask, 1) if flip else mask


def main(photos, out):
    os.makedirs(out, exist_ok=True)
    names = sorted(f[:-len('_mask.png')] for f in os.listdir(os.path.join(photos, 'masks')) if f.endswith('_mask.png'))
    rows = []
    for name in names:
        photo = cv2.imread(os.path.join(photos, 'dev', name + '.jpg'), cv2.IMREAD_GRAYSCALE)
        crop = cv2.imread(os.path.join(photos, 'masks', name + '_image.jpg'), cv2.IMREAD_GRAYSCALE)
        mask = cv2.imread(os.path.join(photos, 'masks', name + '_mask.png'), cv2.IMREAD_GRAYSCALE)
        crop = cv2.resize(crop, None, fx=SCALE, fy=SCALE, interpolation=cv2.INTER_AREA)
        mask = cv2.resize(mask, (crop.shape[1], crop.shape[0]), interpolation=cv2.INTER_NEAREST)
        best = None
        for key, turned in orientations(crop):
            if turned.shape[0] > photo.shape[0] or turned.shape[1] > photo.shape[1]:
                continue
            scores = cv2.matchTemplate(photo, turned, cv2.TM_CCOEFF_NORMED)
            _, score, _, at = cv2.minMaxLoc(scores)
            if best is None or score > best[0]:
                best = (score, key, at, turned.shape)
        score, (flip, turns), (x, y), (h, w) = best
        turned_mask = np.rot90(cv2.flip(mask, 1) if flip else mask, turns)
        full = np.zeros(photo.shape, np.uint8)
        full[y:y + h, x:x + w] = turned_mask
        cv2.imwrite(os.path.join(out, name + '.png'), full)
        rows.append((name, f'{score:.3f}', x, y, w, h, int(flip), turns))
        print(name, f'{score:.3f}', flush=True)
    with open(os.path.join(out, 'index.csv'), 'w', newline='') as f:
        w = csv.writer(f)
        w.writerow(['name', 'score', 'x', 'y', 'w', 'h', 'flip', 'turns'])
        w.writerows(rows)


if __name__ == '__main__':
    main(sys.argv[1], sys.argv[2])
